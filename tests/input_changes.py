#!/usr/bin/env python3
"""Writes every change of a data file that the judges' tools try on it, each
of which a package's input (or answer) validator must refuse: Kattis
problemtools' six changes of an input (verifyproblem.py, _JUNK_MODIFICATIONS)
and BAPCtools' generic invalid inputs and answers (validator_tests.py).

    input_changes.py FILE FOLDER [--answer]

writes FOLDER/NAME for each change that applies and prints the names.
"""
import random
import re
import string
import sys


def problemtools_changes(text):
    # Each applies where its pattern is found, as verifyproblem does.
    changes = [
        ("spaces_beside_whitespace", r"\s", lambda t: re.sub(r"\s", lambda m: m.group(0) + " ", t)),
        ("space_at_line_end", r"\n", lambda t: re.sub(r"\n", lambda m: m.group(0) + " ", t)),
        ("newlines_doubled", "\n", lambda t: re.sub("\n", lambda m: "\n\n", t)),
        ("leading_zeros", r"(^|[^.]\b)([0-9]+)\b",
         lambda t: re.sub(r"(^|[^.]\b)([0-9]+)\b", r"\g<1>0000000000\g<2>", t)),
        ("trailing_zeros", r"\.[0-9]+\b", lambda t: re.sub(r"\.[0-9]+\b", r"\g<0>0000000000", t)),
    ]
    for name, pattern, change in changes:
        if re.search(pattern, text):
            yield "problemtools_" + name, change(text)
    junk = random.Random(len(text))
    yield "problemtools_junk_at_end", text + "".join(
        junk.choice(string.printable) for _ in range(200))


def append_before_newline(text, token):
    return text[:-1] + token + "\n" if text.endswith("\n") else None


def bapctools_changes(text, answer):
    constants = [
        ("latin-1", "Naïve"), ("newline", "\n"), ("fixed_random", "YVRtr&*teTsRjs8ZC2%kN*T63V@jJq!d"),
        ("not_printable_ascii", "\x7f"), ("not_printable_unicode", "\xe2\x82\xac"),
        ("unicode", "¯\\_(ツ)_/¯"), ("bismillah", "﷽"),
    ]
    if not answer:
        constants.append(("empty", ""))
    for name, value in constants:
        yield name, value
    simple = [
        ("leading_zero", lambda x: "0" + x),
        ("leading_space", lambda x: " " + x),
        ("leading_plus", lambda x: "+" + x),
        ("trailing_token_int", lambda x: x + "42\n"),
        ("trailing_token_str", lambda x: x + "hello\n"),
        ("trailing_newline", lambda x: x + "\n"),
        ("append_token_str", lambda x: append_before_newline(x, " hello")),
        ("append_token_int", lambda x: append_before_newline(x, " 42")),
        ("append_space", lambda x: append_before_newline(x, " ")),
        ("drop_newline", lambda x: x[:-1] if x.endswith("\n") else None),
        ("swap_case", lambda x: x.swapcase() if x.islower() or x.isupper() or x.istitle() else None),
        ("windows_newline",
         lambda x: None if "\n" not in x or "\r" in x else x.replace("\n", "\r\n")),
    ]
    for name, change in simple:
        changed = change(text)
        if changed is not None:
            yield "bapctools_" + name, changed


def main():
    path, folder = sys.argv[1], sys.argv[2]
    answer = "--answer" in sys.argv[3:]
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    written = set()
    for name, changed in list(problemtools_changes(text)) + list(bapctools_changes(text, answer)):
        if changed == text or name in written:
            continue
        written.add(name)
        with open(f"{folder}/{name}", "w", encoding="utf-8", newline="") as f:
            f.write(changed)
        print(name)


main()
