#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window and the subsystems change the model only through its operations.

Every operation of InstrumentModel tells the model's listeners what it changed, and the views
follow from that alone; a value written straight into the model's state from outside the
model tells no one, and the views go stale. So no source file of window/, view/, editor/ or
lessons/ assigns to a data member of InstrumentModel (by `=`, a compound assignment, `++` or
`--`, also to an element of an array member) or binds a non-const reference to one. The
members are read from instrument/model.h; the tests may stage a case by setting them directly.

Usage: check_model_writes.py [source root]"""

import os
import re
import sys

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The folders of the program outside the model.
CHECKED = ["window", "view", "editor", "lessons"]
SOURCE_SUFFIXES = (".cpp", ".h")
MODEL_HEADER = os.path.join("instrument", "model.h")


def without_comments_and_strings(text):
    """The text with its comments and string and character literals blanked, lines kept."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
    return pattern.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def state_members(root):
    """The names of InstrumentModel's data members, from its class in instrument/model.h."""
    text = without_comments_and_strings(open(os.path.join(root, MODEL_HEADER)).read())
    start = text.index("class InstrumentModel {")
    body = text[start:text.index("\n};", start)]
    # A declaration of a member at the class's own indentation: a type, a name, an initializer
    # or none. (Member functions have a parenthesis after the name; nested classes start with
    # `class`.)
    declaration = re.compile(r"^  (?! |using |class |struct |enum |static |friend )"
                             r"[\w:<>, ]+?[\w>]\s+(\w+)\s*(?:=[^;]*|\{[^;]*\})?;", re.M)
    return sorted(set(declaration.findall(body)) - {"public", "private"})


def writes(text, members):
    """(line, member, what) for every write of a member in the text."""
    text = without_comments_and_strings(text)
    names = "|".join(members)
    assignment = r"(?:<<|>>|[-+*/%&|^])?=(?!=)"
    member = r"(?:\.|->)\s*(?P<member>%s)\b" % names
    receiver = r"[\w().\->\[\]]*?"
    patterns = [
        # x.M = …, x->M += …, x.M[k] = …, x.M++
        (re.compile(member + r"\s*(?:\[[^\]]*\]\s*)*(?:%s|\+\+|--)" % assignment), "written"),
        # ++x.M, --x->M[k]
        (re.compile(r"(?:\+\+|--)\s*" + receiver + member), "written"),
        # T& r = x.M (but not const T& r = x.M)
        (re.compile(r"(?P<type>[\w:<>, ]*[\w>])\s*&\s*\w+\s*=\s*" + receiver + member +
                    r"(?!\s*\()"), "bound to a non-const reference"),
    ]
    found = []
    for pattern, what in patterns:
        for match in pattern.finditer(text):
            if re.search(r"\bconst\b", match.groupdict().get("type") or ""):
                continue
            found.append((text.count("\n", 0, match.start()) + 1, match.group("member"), what))
    return sorted(found)


def faults(root):
    members = state_members(root)
    found = []
    for folder in CHECKED:
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(directory, name)
                relative = os.path.relpath(path, root)
                for line, member, what in writes(open(path, encoding="utf-8").read(), members):
                    found.append(f"{relative}:{line}: the model's {member} is {what} outside the "
                                 "model; change it through one of the model's operations, which "
                                 "tells the views")
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else SOURCE_ROOT
    members = state_members(root)
    if len(members) < 10:
        print(f"only {len(members)} members found in {MODEL_HEADER}: {members}")
        return 1
    found = faults(root)
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
