#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop's reminders against dunst, as a user meets them (see check_notifications.sh).

A board with a card due today (its title holding markup) and a stale card: one notification says
both, its body escaped; "Tomorrow" holds them; a second start the same day says nothing again; a
card that a sync client brings in, due today, is said on its own and its "Open" opens its editor;
`trevik --remind` says what is not held and writes nothing, and its "Open" starts the board with
the reminders shown; its exit statuses; the login entry written and removed from the settings
page, and valid.

    notifications.py APP_BINARY HOME
"""

import glob
import hashlib
import json
import os
import re
import subprocess
import sys
import time
from datetime import datetime, timedelta

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
import pyatspi  # noqa: E402
from walk import find, pump, role_of, showing  # noqa: E402

binary, home = sys.argv[1], sys.argv[2]
tasks = os.path.join(home, "workspace", "tasks")
failures = []
NOTIFY = re.compile(r'member=Notify\n\s+string "(.*?)"\n\s+uint32 \d+\n\s+string "(.*?)"\n'
                    r'\s+string "(.*?)"\n\s+string "(.*?)"\n\s+array \[(.*?)\]', re.S)


def fail(what):
    failures.append(what)
    print("FAIL:", what, flush=True)


def task(id, title, column, hours, due=None):
    at = (datetime.now() - timedelta(hours=hours)).isoformat(timespec="milliseconds")
    times = {c: None for c in ("enlistedAt", "inProgressAt", "doneAt", "blockedAt", "deletedAt")}
    times[column + "At"] = at
    extra = {"due": due} if due else {}
    path = os.path.join(tasks, id + ".json")
    with open(path + ".part", "w") as f:
        json.dump({"id": id, "title": title, "details": "", "column": column,
                   "metadata": {"createdAt": at, "lastMovedAt": at, **times}, **extra}, f)
    # As a sync client places a file: whole, by rename.
    os.rename(path + ".part", path)


def said_log():
    """What the program keeps of what it said, for the test's workspace ({} until written)."""
    for path in glob.glob(os.path.join(home, "**", "reminders-said.json"), recursive=True):
        try:
            with open(path) as f:
                return json.load(f)["workspaces"].get(os.path.join(home, "workspace"), {})
        except (OSError, ValueError, KeyError):
            return {}
    return {}


def notices():
    with open(os.path.join(home, "notify.log")) as f:
        return [{"app": m.group(1), "summary": m.group(3), "body": m.group(4),
                 "actions": re.findall(r'string "(.*?)"', m.group(5))}
                for m in NOTIFY.finditer(f.read())]


def wait_for(predicate, seconds):
    end = time.time() + seconds
    while time.time() < end:
        if predicate():
            return True
        pump(0.2)
    return predicate()


def tree():
    """Every file of the workspace and its bytes' digest."""
    files = {}
    for root, _, names in os.walk(os.path.join(home, "workspace")):
        for name in names:
            with open(os.path.join(root, name), "rb") as f:
                files[os.path.relpath(os.path.join(root, name), home)] = \
                    hashlib.sha256(f.read()).hexdigest()
    return files


def start(*args):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               QT_ACCESSIBILITY="1")
    return subprocess.Popen([binary, *args], env=env)


def app_node():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        node = desktop.getChildAtIndex(i)
        if node is not None and (node.name or "").lower().startswith("trevik"):
            return node
    return None


def shows(name):
    """Whether the window shows an element named `name` inside a dialog."""
    node = app_node()
    dialog = find(node, lambda n: showing(n) and role_of(n) == pyatspi.ROLE_DIALOG
                  and find(n, lambda m: showing(m) and (m.name or "") == name) is not None)
    return dialog is not None


def board_shown():
    return find(app_node(), lambda n: showing(n) and (n.name or "").startswith("Enlisted, ")
                and role_of(n) == pyatspi.ROLE_LIST) is not None


def stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
    pump(0.5)


def dunst(*args):
    return subprocess.run(["dunstctl", *args], capture_output=True, text=True).stdout


def remind(*args, env=None):
    return subprocess.run([binary, "--remind", *args], capture_output=True, text=True,
                          env=env or os.environ, timeout=120)


def said(index, summary, body):
    got = notices()
    if len(got) <= index:
        fail("notification %d never came (%d came)" % (index + 1, len(got)))
        return
    if got[index]["summary"] != summary or got[index]["body"] != body:
        fail("notification %d says %r / %r, not %r / %r"
             % (index + 1, got[index]["summary"], got[index]["body"], summary, body))


def main():
    today = datetime.now().date().isoformat()
    task("rent", "Pay <b>rent</b> & bills", "enlisted", 2, today)
    task("tax", "Tax return", "blocked", 24 * 10)
    task("fresh", "Plan the week", "inProgress", 1)

    # The first start: one notification for both, the title's markup escaped in the body.
    app = start()
    if not wait_for(lambda: len(notices()) >= 1, 40):
        fail("no notification came at start")
    pump(3)
    if len(notices()) != 1:
        fail("a start said %d notifications, not one: %s" % (len(notices()), notices()))
    said(0, "2 cards need your attention", "Pay &lt;b&gt;rent&lt;/b&gt; &amp; bills\nTax return")
    if notices() and notices()[0]["actions"] != ["default", "Open", "tomorrow", "Tomorrow"]:
        fail("the actions are %s" % notices()[0]["actions"])
    # "Tomorrow", from dunst's menu of the notification's actions.
    with open(os.path.join(home, "pick"), "w") as f:
        f.write("Tomorrow")
    dunst("context")
    tomorrow = (datetime.now().date() + timedelta(days=1)).isoformat()
    if not wait_for(lambda: said_log().get("held") == {"rent": tomorrow, "tax": tomorrow}, 10):
        fail("Tomorrow did not hold both cards: %s" % said_log())
    kept = glob.glob(os.path.join(home, "**", "reminders-said.json"), recursive=True)
    if kept != [os.path.join(home, "data", "Orvane", "Trevik", "reminders-said.json")]:
        fail("what was said is kept at %s, not (only) in the program's own folder" % kept)
    dunst("close-all")

    # A sync client brings in a card due today: said on its own; "Open" opens its editor.
    task("ana", "Call Ana", "enlisted", 0, today)
    if not wait_for(lambda: len(notices()) >= 2, 20):
        fail("the card that came in was not said")
    said(1, "Due today", "Call Ana")
    pump(0.5)
    dunst("action", "0")
    if not wait_for(lambda: shows("Call Ana"), 10):
        fail("Open did not open the card's editor")
    stop(app)

    # A second start the same day says nothing again.
    app = start()
    if not wait_for(board_shown, 30):
        fail("the board did not show at the second start")
    pump(4)
    if len(notices()) != 2:
        fail("the second start said again: %s" % notices()[2:])

    # The login reminder, turned on and off from the settings page.
    entry = os.path.join(home, "config", "autostart", "com.orvane.Trevik.reminders.desktop")
    for on in (True, False):
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Trevik$"],
                                capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window])
        pump(0.5)
        settings = find(app_node(), lambda n: showing(n) and n.name == "Settings"
                        and role_of(n) == pyatspi.ROLE_PUSH_BUTTON)
        if settings is None:
            fail("no Settings button")
            break
        settings.queryAction().doAction(0)
        wait_for(lambda: find(app_node(), lambda n: showing(n)
                              and n.name == "Remind me when I log in"
                              and role_of(n) != pyatspi.ROLE_LABEL) is not None, 10)
        switch = find(app_node(), lambda n: showing(n) and n.name == "Remind me when I log in"
                      and role_of(n) != pyatspi.ROLE_LABEL)
        save = find(app_node(), lambda n: showing(n) and n.name == "Save Settings")
        if switch is None or save is None:
            fail("the settings page has no login reminder switch or no Save Settings")
            break
        switch.queryAction().doAction(0)
        pump(0.3)
        save.queryAction().doAction(0)
        if not wait_for(lambda: os.path.exists(entry) == on, 10):
            fail("turning the login reminder %s did not %s the entry"
                 % ("on" if on else "off", "write" if on else "remove"))
        elif on:
            check = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
            if check.returncode != 0 or check.stdout or check.stderr:
                fail("the login entry is not valid: %s%s" % (check.stdout, check.stderr))
            text = open(entry).read()
            if 'Exec="%s" --remind\n' % os.path.realpath(binary) not in text:
                fail("the login entry does not run this program's --remind: %s" % text)
        wait_for(board_shown, 10)
    stop(app)

    # trevik --remind: what is not held, nothing written; its "Open" starts the board with the
    # reminders shown.
    before = tree()
    done = {}
    runner = subprocess.Popen([binary, "--remind"], stdout=subprocess.PIPE, text=True,
                              env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                       QT_ACCESSIBILITY="1"))
    if not wait_for(lambda: len(notices()) >= 3, 20):
        fail("trevik --remind said nothing")
    said(2, "Due today", "Call Ana")
    if notices()[2:3] and notices()[2]["actions"] != ["default", "Open"]:
        fail("--remind's actions are %s" % notices()[2]["actions"])
    dunst("close-all")
    pump(0.5)
    # Closed: it ends.
    try:
        done["out"] = runner.communicate(timeout=10)[0]
    except subprocess.TimeoutExpired:
        runner.kill()
        fail("trevik --remind did not end when its notification was closed")
    if runner.returncode != 0 or done.get("out") != "Due today\nCall Ana\n":
        fail("trevik --remind: status %s, printed %r" % (runner.returncode, done.get("out")))
    runner = subprocess.Popen([binary, "--remind"], stdout=subprocess.DEVNULL,
                              env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                       QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb"))
    if not wait_for(lambda: len(notices()) >= 4, 20):
        fail("trevik --remind said nothing the second time")
    dunst("action", "0")
    if not wait_for(lambda: shows("Reminders"), 40):
        fail("Open on --remind's notification did not start the board with the reminders shown")
    try:
        runner.wait(10)
    except subprocess.TimeoutExpired:
        runner.kill()
        fail("trevik --remind did not end after Open")
    if tree() != before:
        fail("the workspace changed: %s" % set(tree().items()) ^ set(before.items()))
    # The board --remind started: ended by its own process id (other tests may run the program
    # meanwhile).
    node = app_node()
    if node is not None:
        os.kill(node.get_process_id(), 15)
    pump(1)

    # Its statuses: bad arguments 2; no workspace chosen 1; no notification service 1.
    if remind("--add", "x").returncode != 2:
        fail("--remind --add is not refused with status 2")
    other = os.path.join(home, "other")
    os.makedirs(os.path.join(other, "config"), exist_ok=True)
    result = remind(env=dict(os.environ, XDG_CONFIG_HOME=os.path.join(other, "config"),
                             XDG_DATA_HOME=os.path.join(other, "data")))
    if result.returncode != 1 or "No workspace has been chosen" not in result.stderr:
        fail("--remind without a workspace: status %d, %r" % (result.returncode, result.stderr))
    # (dunst is started by the bus on demand: the bus itself is taken away.)
    result = remind(env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS="unix:path=" + other + "/none"))
    if result.returncode != 1 or "notifications cannot be reached" not in result.stderr:
        fail("--remind without a notification service: status %d, %r"
             % (result.returncode, result.stderr))

    if failures:
        print("%d failure(s)" % len(failures))
        sys.exit(1)
    print("the reminders reached the desktop as they should")


if __name__ == "__main__":
    main()
