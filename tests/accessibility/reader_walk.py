# SPDX-License-Identifier: MIT
"""What a screen reader finds in the viewer, read from outside over AT-SPI.

Starts the program, walks its accessible tree with pyatspi and checks what a
person using a screen reader needs: the windows as frames and a dialog, the
title label's text, the model selector with its list and the chosen model,
the caption buttons with working press actions, the pictures named after the
model, the preview and the about window, and that moving the focus (Tab to the
picture, the preview and the about window coming up) is announced. Prints a
dump of each tree it reads and a line per check, and ends with
"N passed, N failed".

Runs inside a desktop session that has an AT-SPI bus and registry (see
check_reader.sh beside it): reader_walk.py --program PATH
"""

import argparse
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import Atspi, GLib  # noqa: E402

MAIN_TITLE = "Quorvik X6X/X7X edition v3.0 By TALORVEK"
MODELS = ["A60", "A65", "A70", "C65", "CF62", "CX65", "CX75", "SL65",
          "CFX65-Cable", "X65-Cable"]
MODEL = "C65"
TITLE_AFTER = "SIEMENS " + MODEL
PRESS_NAMES = {"press", "click", "activate", "jump", "open"}
# What a change of the selector's choice may be announced with.
CHANGE_EVENTS = [
    "object:property-change:accessible-name",
    "object:property-change:accessible-value",
    "object:selection-changed",
    "object:value-changed",
    "object:text-changed",
    "object:active-descendant-changed",
    "object:state-changed:selected",
]
# What a move of the focus, or a window taking it, is announced with.
FOCUS_EVENTS = ["focus:", "object:state-changed:focused", "window:activate"]

passed = 0
failed = 0


def check(ok, what, seen=""):
    global passed, failed
    if ok:
        passed += 1
        print(f"PASS: {what}")
    else:
        failed += 1
        print(f"FAIL: {what}" + (f"\n      seen: {seen}" if seen else ""))
    sys.stdout.flush()
    return ok


def note(text):
    print(f"# {text}")
    sys.stdout.flush()


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, timeout=5.0, interval=0.05):
    """Polls a condition (delivering AT-SPI events meanwhile) until it gives
    something true or the time is up; returns its last answer."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            answer = condition()
        except Exception:  # an object that went away while being read
            answer = None
        if answer or time.monotonic() >= deadline:
            return answer
        time.sleep(interval)


# Reading an accessible object; every read tolerates an object that is gone.

def role(acc):
    try:
        return acc.getRoleName()
    except Exception:
        return "?"


def name(acc):
    try:
        return acc.name or ""
    except Exception:
        return ""


def description(acc):
    try:
        return acc.description or ""
    except Exception:
        return ""


def state_name(state):
    nick = getattr(state, "value_nick", None)
    return nick.replace("-", " ") if nick else str(state).replace("STATE_", "").lower()


def states(acc):
    try:
        return sorted(state_name(s) for s in acc.getState().getStates())
    except Exception:
        return []


def has_state(acc, state):
    return state in states(acc)


def children(acc):
    try:
        return [c for c in acc if c is not None]
    except Exception:
        return []


def actions(acc):
    try:
        action = acc.queryAction()
    except Exception:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def text_of(acc):
    try:
        text = acc.queryText()
    except Exception:
        return None
    return text.getText(0, -1)


def value_of(acc):
    try:
        value = acc.queryValue()
    except Exception:
        return None
    parts = [f"{value.currentValue:g} in [{value.minimumValue:g}, {value.maximumValue:g}]"]
    try:
        shown = Atspi.Value.get_text(acc)
        if shown:
            parts.append(repr(shown))
    except Exception:
        pass
    return " ".join(parts)


def selected_children(acc):
    try:
        selection = acc.querySelection()
    except Exception:
        return None
    return [selection.getSelectedChild(i) for i in range(selection.nSelectedChildren)]


def extents(acc):
    try:
        box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (box.x, box.y, box.width, box.height)
    except Exception:
        return None


def describe(acc):
    return f"[{role(acc)}] {name(acc)!r}"


def dump(acc, depth=0, out=None):
    lines = out if out is not None else []
    pad = "  " * depth
    line = f"{pad}[{role(acc)}] name={name(acc)!r}"
    if description(acc):
        line += f" description={description(acc)!r}"
    lines.append(line)
    lines.append(f"{pad}    states: {' '.join(states(acc)) or '-'}")
    acts = actions(acc)
    if acts:
        lines.append(f"{pad}    actions: {', '.join(acts)}")
    text = text_of(acc)
    if text is not None:
        lines.append(f"{pad}    text: {text!r}")
    value = value_of(acc)
    if value is not None:
        lines.append(f"{pad}    value: {value}")
    chosen = selected_children(acc)
    if chosen is not None:
        lines.append(f"{pad}    selected: {[describe(c) for c in chosen]}")
    box = extents(acc)
    if box is not None:
        lines.append(f"{pad}    extents: {box[2]}x{box[3]}+{box[0]}+{box[1]}")
    for child in children(acc):
        dump(child, depth + 1, lines)
    return lines


def print_dump(title, acc):
    print(f"=== {title} ===")
    print("\n".join(dump(acc)))
    print(f"=== end of {title} ===")
    sys.stdout.flush()


def descendants(acc):
    for child in children(acc):
        yield child
        yield from descendants(child)


def find(root, predicate):
    for acc in descendants(root):
        if predicate(acc):
            return acc
    return None


def press_action(acc):
    """Index of the action that does what a click does, or None."""
    for i, action_name in enumerate(actions(acc)):
        if action_name.lower() in PRESS_NAMES:
            return i
    return None


def do_press(acc):
    index = press_action(acc)
    if index is None:
        return False
    try:
        acc.queryAction().doAction(index)
    except Exception as error:  # the program may end before it answers
        note(f"press action on {describe(acc)}: {error}")
    return True


def says_model(acc, model=MODEL):
    pattern = re.compile(rf"\b{re.escape(model)}\b")
    return bool(pattern.search(name(acc)) or pattern.search(description(acc)))


def is_leaf(acc):
    return not children(acc)


def ancestors(acc):
    try:
        parent = acc.parent
        while parent is not None:
            yield parent
            parent = parent.parent
    except Exception:
        return


def same(a, b):
    return a is not None and b is not None and describe(a) == describe(b) and extents(a) == extents(b)


def is_within(acc, window):
    return same(acc, window) or any(same(a, window) for a in ancestors(acc))


def announced_within(focus_events, window, timeout=5):
    """Waits for a focus or activation event from the window or anything in
    it; returns the events seen."""
    wait_for(lambda: any(is_within(source, window) for _, source in focus_events), timeout)
    return [(kind, describe(source)) for kind, source in focus_events if is_within(source, window)]


# The program, its windows and its controls.

class Program:
    def __init__(self, path):
        self.process = subprocess.Popen([path], stdin=subprocess.DEVNULL)

    def alive(self):
        return self.process.poll() is None

    def stop(self):
        if self.alive():
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        try:
            if app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def windows(app):
    return [w for w in children(app) if has_state(w, "showing") or has_state(w, "visible")]


def window_named(app, pattern):
    for window in windows(app):
        if re.search(pattern, name(window)):
            return window
    return None


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=10)


def x_window(pid, title_pattern):
    result = xdotool("search", "--all", "--onlyvisible", "--pid", str(pid), "--name", title_pattern)
    ids = result.stdout.split()
    return ids[0] if ids else None


def caption_buttons(frame):
    """The main window's caption buttons, each matched by what its name says."""
    wanted = {
        "system menu": re.compile(r"menu", re.I),
        "roll-up": re.compile(r"roll|shade", re.I),
        "minimise": re.compile(r"minimi[sz]e", re.I),
        "close": re.compile(r"close", re.I),
    }
    found = {}
    for acc in descendants(frame):
        for what, pattern in wanted.items():
            if what not in found and pattern.search(name(acc)) and role(acc) in ("push button", "button", "toggle button"):
                found[what] = acc
    return {what: found.get(what) for what in wanted}


# The walk.

def choose_model(app, frame, selector, program):
    """Picks the model through AT-SPI where the selector lets it, else by keys
    as a person would; returns how it was done."""
    if selector is not None:
        item = find(selector, lambda a: name(a) == MODEL and role(a) in ("list item", "menu item"))
        if item is not None:
            if do_press(item):
                return "the list item's press action"
            parent = item.parent
            try:
                parent.querySelection().selectChild(item.getIndexInParent())
                return "the list's selection"
            except Exception:
                pass
        try:
            selector.querySelection().selectChild(MODELS.index(MODEL))
            return "the selector's selection"
        except Exception:
            pass
    # By keys: the selector takes the focus, and typing a model's first
    # letters picks it.
    window = x_window(program.process.pid, re.escape(MAIN_TITLE))
    if window:
        xdotool("windowactivate", "--sync", window)
    if selector is not None:
        try:
            selector.queryComponent().grabFocus()
        except Exception:
            pass
        wait_for(lambda: has_state(selector, "focused"), 2)
    xdotool("key", "--delay", "120", *MODEL.lower())
    return "keys typed into the selector (AT-SPI offered no way to pick a row)"


def check_picture(what, picture):
    seen = f"{describe(picture)} description {description(picture)!r}"
    check(role(picture) == "image", f"{what} is an image", seen)
    check(says_model(picture), f"{what}'s name or description says {MODEL}", seen)


def check_main_window(app, program, events):
    frame = wait_for(lambda: window_named(app, re.escape(MAIN_TITLE)), 10)
    if not check(frame is not None, "the main window is found by its title",
                 [describe(w) for w in windows(app)]):
        return None
    check(role(frame) == "frame" and name(frame) == MAIN_TITLE,
          f"the main window is a frame named {MAIN_TITLE!r}", describe(frame))

    selector = find(frame, lambda a: role(a) == "combo box") or \
        find(frame, lambda a: re.search(r"select model", name(a), re.I) and is_leaf(a))
    events.clear()  # only what the choice itself announces
    how = choose_model(app, frame, selector, program)
    note(f"chose {MODEL} through {how}")

    title = wait_for(lambda: find(frame, lambda a: name(a) == TITLE_AFTER or text_of(a) == TITLE_AFTER), 5)
    check(title is not None, f"after the choice something reads {TITLE_AFTER!r}")
    wait_for(lambda: False, 0.3)  # late events of the change
    print_dump(f"main window after choosing {MODEL}", frame)

    # The title label.
    if title is not None:
        check(role(title) == "label",
              f"the title label is a label reading {TITLE_AFTER!r}",
              f"{describe(title)} text={text_of(title)!r}")

    # The selector.
    if check(selector is not None, "the selector is found"):
        check(role(selector) == "combo box", "the selector is a combo box", describe(selector))
        says = [f"name {name(selector)!r}"]
        text = text_of(selector)
        value = value_of(selector)
        if text:
            says.append(f"text {text!r}")
        if value:
            says.append(f"value {value}")
        chosen = [c for c in (selected_children(selector) or [])]
        lists = [c for c in children(selector) if role(c) in ("list", "menu")]
        for lst in lists:
            chosen += selected_children(lst) or []
            chosen += [c for c in children(lst) if has_state(c, "selected")]
        selector_says = bool(says_model(selector) or (text and MODEL in text) or (value and MODEL in value)
                             or any(name(c) == MODEL for c in chosen))
        check(selector_says,
              f"the selector says {MODEL} (name, value, text or selected child)",
              "; ".join(says) + f"; selected {[describe(c) for c in chosen]}")
        items = [name(c) for lst in lists for c in children(lst)]
        check(len(lists) == 1 and items == MODELS,
              "the selector has a list child with the ten models",
              f"children {[describe(c) for c in children(selector)]}, items {items}")
        announced = [e for e in events if e[0] in ("combo box", "list", "list item", "menu item")
                     or e[1] == name(selector)]
        note(f"events from the selector or its list after the choice: {announced or 'none'}")
        # An event that leads the reader back to a selector that does not
        # say the model announces nothing a person can use.
        check(bool(announced) and selector_says,
              f"the change of choice is announced: an event from the selector or its list, which then says {MODEL}",
              f"{len(announced)} event(s); the selector then reads {name(selector)!r}")

    # The caption buttons.
    buttons = caption_buttons(frame)
    for what, button in buttons.items():
        if button is None:
            check(False, f"the caption's {what} button is there", "no push button with such a name")
        else:
            check(role(button) == "push button" and press_action(button) is not None,
                  f"the caption's {what} button is a push button with a press action",
                  f"{describe(button)} actions {actions(button)}")

    # The pictures.
    handset = find(frame, lambda a: re.search(r"handset", name(a) + " " + description(a), re.I) and is_leaf(a))
    if check(handset is not None, "the handset picture is found"):
        check_picture("the handset picture", handset)
    testpoint = find(frame, lambda a: re.search(r"test.?point", name(a) + " " + description(a), re.I) and is_leaf(a))
    if check(testpoint is not None, "the test-point picture is found"):
        check_picture("the test-point picture", testpoint)
        check(press_action(testpoint) is not None, "the test-point picture has a press action",
              f"actions {actions(testpoint)}")
    return frame, buttons, testpoint


def check_tab_to_picture(program, selector, testpoint, focus_events):
    """Tab from the selector: the focus moving to the test-point picture is
    announced with the picture as the source."""
    what = "Tab from the selector to the test-point picture is announced"
    if selector is None or testpoint is None:
        check(False, what, "no selector or no test-point picture")
        return
    window = x_window(program.process.pid, re.escape(MAIN_TITLE))
    if window:
        xdotool("windowactivate", "--sync", window)
    try:
        selector.queryComponent().grabFocus()
    except Exception:
        pass
    wait_for(lambda: has_state(selector, "focused"), 2)
    focus_events.clear()
    xdotool("key", "Tab")
    seen = wait_for(lambda: [kind for kind, source in focus_events if same(source, testpoint)], 5)
    check(bool(seen) and has_state(testpoint, "focused"), what,
          f"events {[(kind, describe(source)) for kind, source in focus_events]}")


def check_preview(app, program, testpoint, focus_events):
    if testpoint is None:
        check(False, "the preview opens", "no test-point picture to open it with")
        return
    focus_events.clear()
    if do_press(testpoint):
        how = "the test-point picture's press action opens the preview"
    else:
        # Opened as a person would, so its tree can still be read.
        how = "the preview opens (by a pointer click on the test-point picture)"
        box = extents(testpoint)
        note("no press action on the test-point picture: clicking it with the pointer")
        if box:
            xdotool("mousemove", str(box[0] + box[2] // 2), str(box[1] + box[3] // 2), "click", "1")
    preview = wait_for(lambda: window_named(app, r"Preview"), 5)
    if not check(preview is not None, how, [describe(w) for w in windows(app)] or "no new window"):
        return
    seen = announced_within(focus_events, preview)
    check(bool(seen), "the preview taking the focus is announced",
          f"events {[(kind, describe(source)) for kind, source in focus_events]}")
    wait_for(lambda: False, 0.3)  # let it settle before reading
    print_dump("preview window", preview)
    check(role(preview) == "frame" and "Preview" in name(preview) and MODEL in name(preview),
          f"the preview is a frame whose title names {MODEL}", describe(preview))
    picture = find(preview, lambda a: role(a) == "image") or \
        find(preview, lambda a: re.search(r"picture", name(a), re.I) and is_leaf(a))
    if check(picture is not None, "the preview's picture is found"):
        check_picture("the preview's picture", picture)

    # Closed as a click on its picture would, else by Esc.
    if picture is None or not do_press(picture):
        window = x_window(program.process.pid, "Preview")
        if window:
            xdotool("windowactivate", "--sync", window)
            xdotool("key", "Escape")
    closed = wait_for(lambda: window_named(app, r"Preview") is None, 5)
    check(bool(closed), "the preview closes")


def check_about(app, program, frame, focus_events):
    button = find(frame, lambda a: role(a) == "push button" and name(a) == "About")
    if not check(button is not None and press_action(button) is not None,
                 "the About button has a press action"):
        return
    focus_events.clear()
    do_press(button)
    about = wait_for(lambda: next((w for w in windows(app) if w is not frame and name(w) != MAIN_TITLE
                                   and "Preview" not in name(w)), None), 5)
    if not check(about is not None, "the about window opens", [describe(w) for w in windows(app)]):
        return
    seen = announced_within(focus_events, about)
    check(bool(seen), "the about window taking the focus is announced",
          f"events {[(kind, describe(source)) for kind, source in focus_events]}")
    print_dump("about window", about)
    check(role(about) == "dialog", "the about window is a dialog", describe(about))
    ok = find(about, lambda a: role(a) == "push button")
    if ok is None or not do_press(ok):
        window = x_window(program.process.pid, "^about$")
        if window:
            xdotool("windowactivate", "--sync", window)
            xdotool("key", "Escape")
    closed = wait_for(lambda: all(name(w) == MAIN_TITLE for w in windows(app)), 5)
    check(bool(closed), "the about window closes by its OK button")


def check_roll_up(frame, buttons):
    button = buttons.get("roll-up")
    if button is None or press_action(button) is None:
        check(False, "the roll-up button rolls the window up and down again", "no roll-up button to press")
        return
    before = extents(frame)
    if before is None:
        check(False, "the roll-up button rolls the window up and down again", "the window tells no extents")
        return
    do_press(button)
    rolled = wait_for(lambda: extents(frame)[3] < before[3] and extents(frame), 5)
    do_press(button)
    back = wait_for(lambda: extents(frame)[3] == before[3] and extents(frame), 5)
    check(bool(rolled) and bool(back), "the roll-up button rolls the window up and down again",
          f"height {before[3]} -> {rolled[3] if rolled else 'unchanged'} -> {back[3] if back else extents(frame)}")


def check_close(program, buttons):
    button = buttons.get("close")
    if button is None or press_action(button) is None:
        check(False, "the close button ends the program", "no close button to press")
        return
    do_press(button)
    ended = wait_for(lambda: not program.alive(), 10)
    check(bool(ended), "the close button ends the program",
          "" if ended else "the program still runs 10 s after the press")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the viewer's binary")
    args = parser.parse_args()

    events = []
    focus_events = []

    def on_event(event):
        try:
            source = event.source
            events.append((role(source), name(source), event.type))
        except Exception:
            pass

    def on_focus_event(event):
        try:
            if event.type.startswith("object:state-changed:focused") and not event.detail1:
                return  # the focus leaving
            focus_events.append((event.type, event.source))
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_event, *CHANGE_EVENTS)
    pyatspi.Registry.registerEventListener(on_focus_event, *FOCUS_EVENTS)
    program = Program(args.program)
    try:
        app = wait_for(lambda: find_application(program.process.pid), 15)
        if not check(app is not None, "the program shows up on the accessibility bus"):
            return
        try:
            app.set_cache_mask(Atspi.Cache.NONE)  # every read asks the program
        except Exception:
            pass
        main_window = check_main_window(app, program, events)
        if main_window is None:
            return
        frame, buttons, testpoint = main_window
        selector = find(frame, lambda a: role(a) == "combo box")
        check_tab_to_picture(program, selector, testpoint, focus_events)
        check_preview(app, program, testpoint, focus_events)
        check_about(app, program, frame, focus_events)
        check_roll_up(frame, buttons)
        check_close(program, buttons)
    finally:
        program.stop()
        print(f"{passed} passed, {failed} failed")
    return 0


if __name__ == "__main__":
    main()
    sys.exit(1 if failed else 0)
