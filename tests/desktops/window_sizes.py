# SPDX-License-Identifier: MIT
"""The program's windows as a screen reader sees them, for the nested Wayland
desktops, where AT-SPI tells a window's size (not its place): one line per
top-level window on show, "WIDTH HEIGHT NAME", for the application PID.

    window_sizes.py PID
"""

import sys

import pyatspi


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for j in range(app.childCount):
            window = app.getChildAtIndex(j)
            if window is None or not window.getState().contains(pyatspi.STATE_SHOWING):
                continue
            box = window.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            print(box.width, box.height, window.name)


if __name__ == "__main__":
    main()
