#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the include graph of the core library and exits 1 if it has a circle.

  scripts/include-graph.py [--units] [ROOT]

By default the graph is of src/core's folders (records, services, state, flow, color): an edge
A -> B says a file of A includes one of B, with how many includes make it. With --units each
pair x.h / x.cpp counts as one node, named folder/x. Either way every circle found is printed,
and the exit status says whether there was one.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def units(root):
    """Every file of the core as (unit, folder, included paths relative to the core)."""
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root)
            here = os.path.dirname(relative)
            with open(path, encoding="utf-8") as source:
                text = source.read()
            included = []
            for target in INCLUDE.findall(text):
                # A bare name is a file of the same folder; others are given from the core.
                candidate = os.path.normpath(os.path.join(here, target))
                if not os.path.exists(os.path.join(root, candidate)):
                    candidate = os.path.normpath(target)
                if os.path.exists(os.path.join(root, candidate)):
                    included.append(candidate)
            yield os.path.splitext(relative)[0], here, included


def circles(edges):
    """The strongly connected parts of more than one node, and nodes that reach themselves."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            part = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                part.append(member)
                if member == node:
                    break
            if len(part) > 1 or node in edges.get(node, ()):
                found.append(sorted(part))

    sys.setrecursionlimit(10000)
    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


def main(arguments):
    by_unit = "--units" in arguments
    rest = [a for a in arguments if a != "--units"]
    root = rest[0] if rest else os.path.join(os.path.dirname(__file__), "..", "src", "core")
    edges, counts = {}, {}
    for unit, folder, included in units(root):
        source = unit if by_unit else folder
        edges.setdefault(source, set())
        for path in included:
            target = os.path.splitext(path)[0] if by_unit else os.path.dirname(path)
            if target == source:
                continue
            edges[source].add(target)
            counts[(source, target)] = counts.get((source, target), 0) + 1
    if not by_unit:
        for source in sorted(edges):
            for target in sorted(edges[source]):
                print(f"{source} -> {target} ({counts[(source, target)]})")
    found = circles(edges)
    for part in found:
        print("circle: " + " <-> ".join(part))
    if not found:
        print(f"no circle among {len(edges)} {'units' if by_unit else 'folders'}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
