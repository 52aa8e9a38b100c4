#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what the board state hands QML, and which screen uses which face.

  scripts/faces.py [ROOT]

For KanbanState (the composition root) its public members; for each face (a QML singleton
registered in src/app/formatters/core_types.h) how many properties, invokables and signals it
has; then, for every QML file of the program, the faces it reaches. Exits 1 if any QML file
names KanbanState itself: screens reach a job through that job's face only.
"""
import os
import re
import sys


def members(header, kind):
    text = open(header, encoding="utf-8").read()
    if kind == "property":
        return re.findall(r"Q_PROPERTY\([^)]*?\b(\w+)\s+READ", text, re.S)
    if kind == "invokable":
        return re.findall(r"Q_INVOKABLE\s+[\w:<>*& ]+?\b(\w+)\(", text)
    if kind == "signal":
        block = re.search(r"\nsignals:\n(.*?)\n(?:private|public|protected|};)", text, re.S)
        return re.findall(r"void (\w+)\(", block.group(1)) if block else []
    return []


def main(arguments):
    root = arguments[0] if arguments else os.path.join(os.path.dirname(__file__), "..")
    core = os.path.join(root, "src", "core", "state")
    registration = open(os.path.join(root, "src", "app", "formatters", "core_types.h"),
                        encoding="utf-8").read()
    faces = re.findall(r"stateFace<(\w+), &KanbanState::\w+>", registration)

    state = open(os.path.join(core, "kanban_state.h"), encoding="utf-8").read()
    public = state[state.index("public:"):state.index("private:")]
    calls = sorted(set(re.findall(r"\b(\w+)\((?:int ms|\)|KanbanState|std::shared)", public)))
    print("KanbanState (composition root), public:", ", ".join(calls))
    print()
    print(f"{'face':18} {'properties':>10} {'invokables':>10} {'signals':>8}")
    files = {face: None for face in faces}
    for name in os.listdir(core):
        if name.endswith(".h"):
            text = open(os.path.join(core, name), encoding="utf-8").read()
            for face in faces:
                if re.search(rf"\bclass {face}\b\s*:", text):
                    files[face] = os.path.join(core, name)
    for face in faces:
        header = files.get(face) or os.path.join(core, f"{face.lower()}.h")
        if not os.path.exists(header):
            print(f"{face:18} (defined elsewhere)")
            continue
        print(f"{face:18} {len(members(header, 'property')):>10} "
              f"{len(members(header, 'invokable')):>10} {len(members(header, 'signal')):>8}")
    print()
    bad = []
    app = os.path.join(root, "src", "app")
    for folder, _, names in sorted(os.walk(app)):
        for name in sorted(names):
            if not name.endswith(".qml"):
                continue
            path = os.path.join(folder, name)
            text = open(path, encoding="utf-8").read()
            used = [face for face in faces if re.search(rf"\b{face}\b", text)]
            if re.search(r"\bKanbanState\b", text):
                bad.append(path)
            if used:
                print(f"{os.path.relpath(path, app):45} {', '.join(used)}")
    for path in bad:
        print(f"reaches the composition root itself: {path}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
