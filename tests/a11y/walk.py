#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running app from outside, as a screen reader does: over AT-SPI (D-Bus), with pyatspi.

Started inside a D-Bus session of its own on an X display (see check_accessibility.sh): it starts
the accessibility bus, then the app, opens every screen and dialog with the keyboard, and fails
on any showing element that a person can act on or reach with the keyboard and that has no name,
on a generic role where a specific one fits, on a dialog or menu that opens without moving the
keyboard into itself (no focus event), and on a keyboard move or delete that is not announced.

    walk.py APP_BINARY
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Roles a person acts on, which must carry a name.
ACTIONABLE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_LIST, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_LINK,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SCROLL_BAR,
    pyatspi.ROLE_DIALOG, pyatspi.ROLE_IMAGE, pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU,
}
# Roles that say nothing of what an element does: wrong for anything a person can act on.
GENERIC = {pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER, pyatspi.ROLE_UNKNOWN,
           pyatspi.ROLE_REDUNDANT_OBJECT, pyatspi.ROLE_SECTION}
# Texts every Qt Quick label offers, which are no action of the app's.
PASSIVE_ACTIONS = {"SetFocus", "setFocus", ""}

failures = []
events = []


def fail(what):
    failures.append(what)
    print("FAIL:", what, flush=True)


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def on_event(event):
    try:
        events.append((event.type, event.source, event.detail1, event.any_data))
    except Exception:  # the source can go while the event travels
        pass


def role_name(node):
    try:
        return node.getRoleName()
    except Exception:
        return "?"


def actions_of(node):
    try:
        action = node.queryAction()
        return [action.getName(i) for i in range(action.nActions)]
    except Exception:
        return []


def describe(node):
    path = []
    current = node
    for _ in range(6):
        if current is None:
            break
        try:
            path.append("%s '%s'" % (role_name(current), current.name))
            current = current.parent
        except Exception:
            break
    return " < ".join(path)


def walk(node, screen, depth=0):
    """Checks every showing element under `node`; returns how many were checked."""
    if node is None or depth > 60:
        return 0
    try:
        states = node.getState()
        showing = states.contains(pyatspi.STATE_SHOWING)
        focusable = states.contains(pyatspi.STATE_FOCUSABLE)
        role = node.getRole()
        name = node.name or ""
        count = node.childCount
    except Exception:
        return 0
    checked = 0
    if showing:
        acts = [a for a in actions_of(node) if a not in PASSIVE_ACTIONS]
        label_like = role in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC) and not acts
        acting = role in ACTIONABLE or acts or (focusable and not label_like)
        if acting:
            checked += 1
            if not name.strip():
                fail("%s: unnamed %s (%s)" % (screen, role_name(node), describe(node.parent)))
            if role in GENERIC:
                fail("%s: '%s' is a generic %s but acts (%s)" % (screen, name, role_name(node),
                                                                 ", ".join(acts) or "focusable"))
    children = []
    for i in range(count):
        try:
            children.append(node.getChildAtIndex(i))
        except Exception:
            continue
    if showing:
        check_choices(children, screen, node)
    for child in children:
        checked += walk(child, screen, depth + 1)
    return checked


def check_choices(children, screen, parent):
    """Radio buttons side by side are one choice: exactly one of them checked. Items of a list
    that can be selected: at most one selected, and it says so."""
    items = [c for c in children if showing(c) and role_of(c) == pyatspi.ROLE_LIST_ITEM
             and c.getState().contains(pyatspi.STATE_SELECTABLE)]
    if items:
        chosen = [i for i in items if i.getState().contains(pyatspi.STATE_SELECTED)]
        if len(chosen) != 1:
            fail("%s: %d of the items of '%s' say they are selected" % (screen, len(chosen),
                                                                       parent.name))
    radios = [c for c in children if showing(c) and role_of(c) == pyatspi.ROLE_RADIO_BUTTON]
    if len(radios) > 1:
        on = [r for r in radios if r.getState().contains(pyatspi.STATE_CHECKED)]
        if len(on) != 1:
            fail("%s: %d of the choices under '%s' are checked (%s)"
                 % (screen, len(on), parent.name, ", ".join(r.name for r in radios)))


def role_of(node):
    try:
        return node.getRole()
    except Exception:
        return None


def find(node, predicate, depth=0):
    if node is None or depth > 60:
        return None
    try:
        if predicate(node):
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), predicate, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


class App:
    def __init__(self, binary):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1")
        self.process = subprocess.Popen([binary], env=env)
        self.node = None
        for _ in range(200):
            pump(0.1)
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and (app.name or "").lower().startswith("trevik"):
                    self.node = app
            if self.node is not None and self.window() is not None and self.named("Reminders"):
                break
        if self.node is None:
            raise SystemExit("the app never appeared on the accessibility bus")
        self.window_id = subprocess.run(["xdotool", "search", "--sync", "--name", "^Trevik$"],
                                        capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window_id])
        pump(0.5)

    def window(self):
        return find(self.node, lambda n: n.getRole() == pyatspi.ROLE_FRAME)

    def named(self, name, role=None):
        return find(self.node, lambda n: showing(n) and n.name == name
                    and (role is None or n.getRole() == role))

    def keys(self, *keys):
        for key in keys:
            subprocess.run(["xdotool", "key", "--window", self.window_id, "--clearmodifiers", key])
            pump(0.15)

    def focus(self, node, what=""):
        """Gives the keyboard to an element, as Tab would."""
        if node is None:
            fail("not found: %s" % what)
            return
        node.queryComponent().grabFocus()
        pump(0.3)

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def focused_within(accepts):
    """Whether a focus event came for an element inside one that `accepts` (itself included)."""
    for kind, source, detail, _ in events:
        if kind.startswith("object:state-changed:focused") and detail == 1:
            current = source
            for _ in range(40):
                if current is None:
                    break
                try:
                    if accepts(current):
                        return True
                    current = current.parent
                except Exception:
                    break
    return False


def focused_inside(kinds):
    """Whether a focus event came for an element inside an element of one of these roles."""
    return focused_within(lambda node: node.getRole() in kinds)


def announced(text):
    """Whether something a screen reader speaks unasked came with this text: an alert or a
    notification that appeared, or an announcement."""
    for kind, source, _, data in events:
        try:
            if kind.startswith("object:announcement") and text in str(data):
                return True
            if kind.startswith("object:children-changed:add") and data is not None \
                    and data.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_NOTIFICATION) \
                    and text in (data.name or ""):
                return True
            if kind.startswith("object:state-changed:showing") and source is not None \
                    and source.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_NOTIFICATION) \
                    and text in (source.name or ""):
                return True
        except Exception:
            continue
    return False


def focused_inside_named(name):
    """Whether a focus event came for an element inside one named `name` (what a screen reader
    says first as the keyboard enters it)."""
    return focused_within(lambda node: node.name == name)


def opens(app, screen, do, roles=(pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW,
                                   pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU)):
    """Does `do`, then checks that the keyboard moved into what opened and walks everything."""
    events.clear()
    do()
    pump(1.0)
    if roles and not focused_inside(set(roles)):
        fail("%s: opened without moving the keyboard into it (no focus event)" % screen)
    checked = walk(app.node, screen)
    print("%s: %d elements checked; the keyboard on %s" % (screen, checked, last_focused()),
          flush=True)


def expect_radios(app, screen, count):
    """A choice among several is read as radio buttons (with their state)."""
    found = []
    def collect(node, depth=0):
        if node is None or depth > 60:
            return
        try:
            if showing(node) and node.getRole() == pyatspi.ROLE_RADIO_BUTTON:
                found.append(node.name)
            for i in range(node.childCount):
                collect(node.getChildAtIndex(i), depth + 1)
        except Exception:
            return
    collect(app.node)
    if len(found) != count:
        fail("%s: %d radio buttons, not %d (%s)" % (screen, len(found), count, ", ".join(found)))


def closes(app, screen, back_to):
    """Escape closes what is open; the keyboard goes back to the element named `back_to`."""
    events.clear()
    app.keys("Escape")
    pump(0.8)
    last = None
    for kind, source, detail, _ in events:
        if kind.startswith("object:state-changed:focused") and detail == 1:
            last = source
    name = ""
    try:
        name = last.name if last is not None else ""
    except Exception:
        pass
    if not name.startswith(back_to):
        fail("%s: closing gave the keyboard to '%s', not back to '%s'" % (screen, name, back_to))


def items_of(list_node):
    """The list items a screen reader counts in a list (showing or not, as Orca counts them)."""
    found = []
    for i in range(list_node.childCount):
        child = list_node.getChildAtIndex(i)
        if child is not None and role_of(child) == pyatspi.ROLE_LIST_ITEM:
            found.append(child.name)
    return found


def focused_node(app):
    """The innermost showing element in the focused state."""
    def deepest(node, depth=0):
        if node is None or depth > 60:
            return None
        try:
            for i in range(node.childCount):
                found = deepest(node.getChildAtIndex(i), depth + 1)
                if found is not None:
                    return found
            if showing(node) and node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        except Exception:
            return None
        return None
    return deepest(app.node)


def last_focused():
    """What the last focus event was for, as a screen reader would say it."""
    for kind, source, detail, _ in reversed(events):
        if kind.startswith("object:state-changed:focused") and detail == 1:
            return describe(source)
    return "nothing"


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    for kind in ("object:state-changed:focused", "object:children-changed",
                 "object:state-changed:showing", "object:announcement"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    app = App(sys.argv[1])
    try:
        opens(app, "home", lambda: None, roles=())

        def from_top_bar(name, *then):
            def do():
                app.focus(app.named(name), name)
                app.keys("space", *then)
            return do

        # The files that cannot be read: the note says so, its button opens the list, each
        # row names the file and why.
        note = app.named("A task file in the workspace could not be read, so it is not on the "
                         "board. Trevik leaves it as it is.")
        if note is None:
            fail("home: the note about the file that cannot be read is not there")
        opens(app, "unreadable files", from_top_bar("Show Files"))
        row = find(app.window(), lambda node: role_of(node) == pyatspi.ROLE_LIST_ITEM
                   and (node.name or "").startswith("cut-short.json: It is not valid JSON"))
        if row is None:
            fail("unreadable files: no row names cut-short.json and why")
        closes(app, "unreadable files", "Show Files")
        opens(app, "reminders", from_top_bar("Reminders, 2 stale tasks"))
        closes(app, "reminders", "Reminders")
        opens(app, "bin", from_top_bar("Bin, 1 deleted task"))
        opens(app, "restore menu", lambda: app.keys("space"), roles=(pyatspi.ROLE_POPUP_MENU,
                                                                   pyatspi.ROLE_MENU))
        closes(app, "restore menu", "Restore Old notes")
        closes(app, "bin", "Bin")
        # A column's sort menu: its orders said by name, the one in force checked; Done's has
        # the Archive too.
        opens(app, "sort menu", from_top_bar("Sort Enlisted"), roles=(pyatspi.ROLE_POPUP_MENU,
                                                                       pyatspi.ROLE_MENU))
        entries = {}
        for name in ("Last moved first", "Due date", "Priority", "Title", "Created"):
            entry = find(app.node, lambda n, name=name: showing(n) and (n.name or "") == name
                         and role_of(n) in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
                                            pyatspi.ROLE_RADIO_MENU_ITEM))
            if entry is None:
                fail("sort menu: no entry '%s'" % name)
            else:
                entries[name] = entry.getState().contains(pyatspi.STATE_CHECKED)
        print("sort menu: checked", entries, flush=True)
        if entries and not entries.get("Last moved first"):
            fail("sort menu: the order in force is not said as checked")
        closes(app, "sort menu", "Sort Enlisted")
        opens(app, "done's menu", from_top_bar("Sort Done"), roles=(pyatspi.ROLE_POPUP_MENU,
                                                                     pyatspi.ROLE_MENU))
        if find(app.node, lambda n: showing(n) and (n.name or "").startswith("Archive (")) is None:
            fail("done's menu: no Archive entry")
        closes(app, "done's menu", "Sort Done")
        opens(app, "help", from_top_bar("Help"))
        # From the close cross, Tab comes back round to the topics.
        app.focus(app.named("Close", pyatspi.ROLE_PUSH_BUTTON), "help's close cross")
        for _ in range(4):
            app.keys("Tab")
            now = focused_node(app)
            print("help: Tab to", describe(now) if now is not None else None, flush=True)
            if now is not None and role_of(now) in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM):
                break
        else:
            fail("help: Tab from the close cross never reaches the topics")
        closes(app, "help", "Help")
        opens(app, "feedback", from_top_bar("Send Feedback"))
        expect_radios(app, "feedback", 4)
        closes(app, "feedback", "Send Feedback")
        opens(app, "settings", from_top_bar("Settings"), roles=())
        expect_radios(app, "settings", 3)
        # A change, then leaving: the page asks first.
        app.focus(app.named("Your name", pyatspi.ROLE_TEXT), "the name field")
        app.keys("End", "x")
        opens(app, "unsaved settings question", lambda: app.keys("Escape"))
        app.focus(app.named("Discard", pyatspi.ROLE_PUSH_BUTTON), "Discard")
        app.keys("space")
        pump(0.8)
        opens(app, "flow", from_top_bar("Flow: how work moves across the board"), roles=())
        expect_radios(app, "flow", 3)
        # Each chart is a chart with its name, and its numbers in words.
        for name in ("Finished per week", "Cycle time", "Ageing work", "Cumulative flow"):
            chart = app.named(name, pyatspi.ROLE_CHART)
            if chart is None:
                fail("flow: no chart named '%s'" % name)
            elif not (chart.description or "").strip():
                fail("flow: the chart '%s' has no text alternative" % name)
        # On the ageing chart the keys go from card to card, each said by name.
        app.focus(app.named("Ageing work", pyatspi.ROLE_CHART), "the ageing chart")
        pump(0.5)
        said = []
        for key in (None, "Right"):
            if key:
                app.keys(key)
                pump(0.3)
            now = focused_node(app)
            said.append(now.name if now is not None else None)
        print("flow: the ageing chart says", said, flush=True)
        if not (said[0] or "").startswith("\u201cTax return\u201d, Blocked for"):
            fail("flow: the oldest card is not said first (%s)" % said[0])
        if not (said[1] or "").startswith("\u201cRefactor settings\u201d, In Progress for"):
            fail("flow: Right does not say the next card (%s)" % said[1])
        # A week's bar, with Enter: that week's cards, each a button named with its card.
        app.focus(app.named("Finished per week", pyatspi.ROLE_CHART), "the weeks chart")
        pump(0.3)
        opens(app, "week's cards", lambda: app.keys("End", "Return"))
        row = find(app.node, lambda n: showing(n) and n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                   and (n.name or "").startswith("Send the invoice"))
        if row is None:
            fail("week's cards: no button names a card finished this week")
        app.keys("Escape")
        pump(0.8)
        app.keys("Escape")
        pump(0.8)
        opens(app, "support", from_top_bar("Support Us"), roles=())
        # Every stop Tab reaches lies inside the window (the page scrolls to it).
        window = app.window().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        seen = set()
        for _ in range(14):
            app.keys("Tab")
            now = focused_node(app)
            if now is None:
                continue
            box = now.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if box.y < window.y or box.y + box.height > window.y + window.height:
                fail("support: '%s' has the keyboard outside the window (y %d..%d)"
                     % (now.name, box.y, box.y + box.height))
            seen.add(now.name)
        print("support: Tab reached", sorted(seen), flush=True)
        app.keys("Escape")
        pump(0.5)

        # The board: a card, its menu, its editor; the keyboard's moves and deletes.
        enlisted = app.named("Enlisted, 3 tasks", pyatspi.ROLE_LIST)
        opens(app, "editor", lambda: (app.focus(enlisted), app.keys("Return")))
        if not focused_inside_named("Renew passport"):
            fail("editor: its first words do not name the task")
        # Its checklist items are check boxes, its web address a link, each named.
        for role, name in ((pyatspi.ROLE_CHECK_BOX, "Photo"),
                           (pyatspi.ROLE_CHECK_BOX, "Form from https://example.org/forms"),
                           (pyatspi.ROLE_LINK, "https://example.org/forms")):
            if app.named(name, role) is None:
                fail("editor: no %s named '%s'" % ("check box" if role == pyatspi.ROLE_CHECK_BOX else "link", name))
        closes(app, "editor", "Renew passport")
        opens(app, "card menu", lambda: (app.focus(enlisted), app.keys("Menu")))
        closes(app, "card menu", "Renew passport")
        pump(0.5)

        events.clear()
        app.focus(enlisted)
        app.keys("ctrl+Right")
        pump(1.5)
        if not announced("moved to In Progress"):
            fail("a move with the keyboard was not announced")
        # No card left behind: each list holds as many items as its name says.
        for name, expected in (("Enlisted, 2 tasks", 2), ("In Progress, 2 tasks", 2)):
            column = app.named(name, pyatspi.ROLE_LIST)
            if column is None:
                fail("after a move: no list named '%s'" % name)
            elif len(items_of(column)) != expected:
                fail("after a move: '%s' holds %s" % (name, items_of(column)))
        # A second message while the first still shows is heard too.
        events.clear()
        app.keys("ctrl+Left")
        pump(1.0)
        if not announced("moved to Enlisted"):
            fail("a message that replaced another was not announced")
        app.keys("ctrl+Right")
        pump(1.0)
        events.clear()
        app.keys("Delete")
        pump(1.5)
        if not announced("moved to the Bin"):
            fail("a delete with the keyboard was not announced")
        # The message's button is said with it, and F6 takes the keyboard there and back.
        if not announced("Undo: press F6."):
            fail("the message's Undo was not said with the message")
        app.keys("F6")
        pump(0.5)
        now = focused_node(app)
        print("message: F6 to", describe(now) if now is not None else None, flush=True)
        if now is None or (now.name or "") != "Undo" or role_of(now) != pyatspi.ROLE_PUSH_BUTTON:
            fail("F6 did not take the keyboard to the message's Undo button")
        app.keys("Escape")
        pump(0.5)
        now = focused_node(app)
        if now is not None and (now.name or "") == "Undo":
            fail("Escape did not give the keyboard back from the message's Undo button")
        # Taken back and done again from the keyboard: each is said.
        for keys, said in (("ctrl+z", "Undid move of"), ("ctrl+y", "Redid move of")):
            events.clear()
            app.keys(keys)
            pump(1.5)
            if not announced(said):
                fail("%s was not announced ('%s')" % (keys, said))

        # The purge question, from the Bin.
        def purge_question():
            app.focus(app.named("Bin, 2 deleted tasks"))
            app.keys("space")
            pump(0.8)
            purge = find(app.node, lambda n: showing(n) and (n.name or "").startswith("Purge ")
                         and n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name != "Purge All")
            app.focus(purge)
            app.keys("space")
        opens(app, "purge question", purge_question)
        app.keys("Escape")
        pump(0.5)
        app.keys("Escape")
        pump(1.0)

        # The quick filter: named, the number of matches said once typing pauses, Escape clears
        # it and gives the keyboard back.
        app.focus(app.named("Enlisted, 2 tasks", pyatspi.ROLE_LIST))
        app.keys("ctrl+f")
        pump(0.5)
        now = focused_node(app)
        if now is None or now.name != "Filter cards":
            fail("filter: ctrl+f did not give the keyboard to a field named 'Filter cards' (%s)"
                 % (describe(now) if now is not None else "nowhere"))
        events.clear()
        app.keys("p", "a", "s", "s")
        pump(1.5)
        if not announced("match"):
            fail("filter: the number of matches was not said")
        print("filter: %d elements checked" % walk(app.node, "filtered board"), flush=True)
        # The reminder panel with the filter on says how many of the bell's cards it hides, and
        # offers to clear the filter.
        bell = find(app.node, lambda n: showing(n) and (n.name or "").startswith("Reminders, ")
                    and n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        opens(app, "filtered reminders", lambda: (app.focus(bell, "the bell"), app.keys("space")))
        if app.named("2 reminders hidden by the filter.") is None:
            fail("filtered reminders: the number hidden by the filter is not said")
        clear = app.named("Clear Filter", pyatspi.ROLE_PUSH_BUTTON)
        if clear is None:
            fail("filtered reminders: no Clear Filter button")
        else:
            app.focus(clear, "Clear Filter")
            app.keys("space")
            pump(0.8)
        app.keys("Escape")
        pump(0.8)
        if app.named("Enlisted, 2 tasks", pyatspi.ROLE_LIST) is None:
            fail("filter: Clear Filter did not show every card again")

        # A new task, and an existing one in edit mode.
        opens(app, "new task", lambda: (app.focus(app.named("Enlisted, 2 tasks",
                                                             pyatspi.ROLE_LIST)), app.keys("n")))
        if not focused_inside_named("New Task in Enlisted"):
            fail("new task: the keyboard is not in a dialog named for it")
        app.keys("Escape")
        pump(0.5)
        app.focus(app.named("Enlisted, 2 tasks", pyatspi.ROLE_LIST))
        app.keys("Return")
        pump(1.0)
        opens(app, "editor in edit mode", lambda: app.keys("space"))

        # Closed with a change and no save: the draft is kept, said with its Reopen, which F6
        # reaches; reopened, the editor says whose changes these are and offers to drop them.
        app.keys("End", "x")
        events.clear()
        app.keys("Escape")
        pump(1.0)
        if not announced("are kept as a draft. Reopen: press F6."):
            fail("draft: the message with its Reopen button was not said")
        app.keys("F6")
        pump(0.5)
        now = focused_node(app)
        if now is None or (now.name or "") != "Reopen" or role_of(now) != pyatspi.ROLE_PUSH_BUTTON:
            fail("draft: F6 did not take the keyboard to the message's Reopen button")
        opens(app, "editor with its draft", lambda: app.keys("space"))
        note = find(app.node, lambda n: showing(n)
                    and (n.name or "").startswith("These are your unsaved changes from"))
        if note is None:
            fail("draft: the reopened editor does not say the draft is back")
        discard = app.named("Discard", pyatspi.ROLE_PUSH_BUTTON)
        if discard is None or not (discard.description or "").strip():
            fail("draft: no Discard button that says what it discards")
        events.clear()
        app.focus(discard, "Discard")
        app.keys("space")
        pump(0.8)
        if not announced("Unsaved changes discarded"):
            fail("draft: discarding was not said")
        app.keys("Escape")
        pump(0.8)

        # Two copies of one task, merged: each field's two versions are radio buttons named
        # with what they hold.
        done = app.named("Done, 2 tasks", pyatspi.ROLE_LIST)
        opens(app, "conflict card menu", lambda: (app.focus(done, "Done"), app.keys("Menu")),
              roles=(pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU))
        opens(app, "merge copies", lambda: app.keys("Down", "Return"))
        expect_radios(app, "merge copies", 2)
        # The card the menu was opened on is "this copy", whichever of the two the list put first.
        pairs = (("Send the invoice", "Send the invoice to Ana"),
                 ("Send the invoice to Ana", "Send the invoice"))
        if not any(app.named("This copy: " + mine, pyatspi.ROLE_RADIO_BUTTON) is not None
                   and app.named("Other copy: " + theirs, pyatspi.ROLE_RADIO_BUTTON) is not None
                   for mine, theirs in pairs):
            fail("merge copies: the two titles are not choices named 'This copy: …' and "
                 "'Other copy: …'")
        if app.named("Merge", pyatspi.ROLE_PUSH_BUTTON) is None:
            fail("merge copies: no Merge button")
        app.keys("Escape")
        pump(0.8)
    finally:
        app.close()

    # A first run: the workspace picker opens over the board as the app starts.
    config = os.path.join(os.environ["XDG_CONFIG_HOME"], "Orvane", "Trevik.conf")
    with open(config) as f:
        settings = f.read()
    with open(config, "w") as f:
        f.write(settings.replace("tv_workspaceChosen=true", "tv_workspaceChosen=false"))
    events.clear()
    app = App(sys.argv[1])
    try:
        # It opened as the app started, before anything could listen: the keyboard must be in it.
        pump(1.0)
        now = focused_node(app)
        if now is None or "dialog 'Welcome to Trevik'" not in describe(now):
            fail("workspace picker: the keyboard is not in it (%s)"
                 % (describe(now) if now is not None else "nowhere"))
        print("workspace picker: %d elements checked" % walk(app.node, "workspace picker"),
              flush=True)
    finally:
        app.close()
    if failures:
        print("%d accessibility faults" % len(failures))
        sys.exit(1)
    print("every screen read as a screen reader reads it: no faults")


if __name__ == "__main__":
    main()
