#!/usr/bin/python3
"""Splits lines of Chinese into the words that jieba's dictionary knows, and nothing it guesses.

Reads a JSON list of lines from the first file and writes to the second a JSON list of the lengths of each line's
words, in characters. With "traditional" after them, the lines are read as Taiwan writes them: the dictionary holds
simplified words, so each line is looked up in its simplified characters, where they are as many."""
import json
import logging
import subprocess
import sys

import jieba


def simplified(lines):
    converted = subprocess.run(["opencc", "-c", "tw2s.json"], input="\n".join(lines), capture_output=True,
                               text=True, check=True).stdout.split("\n")
    return [new if len(new) == len(old) else old for old, new in zip(lines, converted + lines[len(converted):])]


jieba.setLogLevel(logging.ERROR)
with open(sys.argv[1], encoding="utf-8") as source:
    lines = json.load(source)
if sys.argv[3:] == ["traditional"]:
    lines = simplified(lines)
with open(sys.argv[2], "w", encoding="utf-8") as words:
    json.dump([[len(word) for word in jieba.cut(line, HMM=False)] for line in lines], words)
