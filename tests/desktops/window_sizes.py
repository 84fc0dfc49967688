# SPDX-License-Identifier: MIT
"""The program's windows as a screen reader sees them, for the nested Wayland
desktops, where AT-SPI tells a window's size (not its place).

    window_sizes.py PID
        one line per top-level window on show, "WIDTH HEIGHT NAME": the size
        of its client area (the whole window, or what is inside the frame of
        a window that draws its own)
    window_sizes.py PID buttons TITLE-START
        the caption buttons of that window's own frame, one line each,
        "X Y WIDTH HEIGHT NAME" in the window's coordinates; none where the
        window system draws the frame
    window_sizes.py PID outer TITLE-START
        "WIDTH HEIGHT" of that whole window, its own frame included
"""

import sys

import pyatspi


def children(accessible):
    found = (accessible.getChildAtIndex(k) for k in range(accessible.childCount))
    return [child for child in found if child is not None]


def caption_buttons(window):
    """The push buttons of a frame the window draws itself: a child of the
    window whose own children are push buttons, one of them "Close"."""
    for child in children(window):
        buttons = [b for b in children(child) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        if any(b.name == "Close" for b in buttons):
            return child, buttons
    return None, []


def client_extents(window):
    frame, _ = caption_buttons(window)
    if frame is not None:
        inside = [c for c in children(window) if c != frame]
        if inside:
            return inside[0].queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return window.queryComponent().getExtents(pyatspi.WINDOW_COORDS)


def shown_windows(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        try:
            if app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for window in children(app):
            if window.getState().contains(pyatspi.STATE_SHOWING):
                yield window


def main():
    pid = int(sys.argv[1])
    if len(sys.argv) > 3:
        for window in shown_windows(pid):
            if not window.name.startswith(sys.argv[3]):
                continue
            if sys.argv[2] == "buttons":
                for button in caption_buttons(window)[1]:
                    box = button.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
                    print(box.x, box.y, box.width, box.height, button.name)
            elif sys.argv[2] == "outer":
                box = window.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
                print(box.width, box.height)
            return
        return
    for window in shown_windows(pid):
        box = client_extents(window)
        print(box.width, box.height, window.name)


if __name__ == "__main__":
    main()
