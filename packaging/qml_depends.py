#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the Debian packages holding every QML module the program loads, comma-separated.

  qml_depends.py SCANNER QML_ROOT SOURCE_DIR

The import scanner names only what the program's own QML imports. A module also loads the
modules its qmldir imports or depends on, and those its own QML files import (Qt's non-native
folder dialog imports Qt.labs.folderlistmodel from inside QtQuick.Dialogs), so the walk goes on
until nothing new is found. A module without a qmldir of its own is built into a Qt library
(QtQml): the modules that library's built-in qmldir imports are named below, since no file
holds them.
"""
import json
import os
import subprocess
import sys

# What the qmldir compiled into a Qt library imports.
BUILT_IN_IMPORTS = {
    "QtQml": ["QtQml.WorkerScript", "QtQml.Models"],
}


def scan(scanner, root, qml_root):
    """The modules the QML files under `root` import: (name, folder or None)."""
    out = subprocess.run([scanner, "-rootPath", root, "-importPath", qml_root],
                         capture_output=True, text=True, check=False).stdout
    try:
        entries = json.loads(out or "[]")
    except json.JSONDecodeError:
        return []
    return [(entry["name"], entry.get("path")) for entry in entries
            if entry.get("type") == "module" and "name" in entry]


def qmldir_imports(folder):
    """The modules a qmldir imports or depends on."""
    names = []
    with open(os.path.join(folder, "qmldir"), encoding="utf-8") as qmldir:
        for line in qmldir:
            words = line.split()
            if len(words) >= 2 and words[0] in ("import", "depends"):
                names.append(words[1])
    return names


def owner(path):
    """The package that holds a file, or None."""
    result = subprocess.run(["dpkg-query", "-S", path], capture_output=True, text=True,
                            check=False)
    if result.returncode != 0:
        return None
    return result.stdout.split(":", 1)[0].strip()


def main():
    scanner, qml_root, source_dir = sys.argv[1:4]
    queue = scan(scanner, source_dir, qml_root)
    seen = set()
    packages = set()
    while queue:
        name, folder = queue.pop()
        if name in seen:
            continue
        seen.add(name)
        folder = folder or os.path.join(qml_root, *name.split("."))
        if not os.path.isfile(os.path.join(folder, "qmldir")):
            queue.extend((built_in, None) for built_in in BUILT_IN_IMPORTS.get(name, []))
            continue
        package = owner(os.path.join(folder, "qmldir"))
        if package:
            packages.add(package)
        queue.extend((imported, None) for imported in qmldir_imports(folder))
        queue.extend(scan(scanner, folder, qml_root))
    print(", ".join(sorted(packages)))


if __name__ == "__main__":
    main()
