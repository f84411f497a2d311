#!/usr/bin/python3
"""Splits lines of Chinese into the words that jieba's dictionary knows, and nothing it guesses.

Reads from the first file a JSON object: "lines", a list of lines, and "words", the game's names, which the dictionary
learns together with the terms below. Writes to the second a JSON list of the lengths of each line's words, in
characters. With "traditional" after them, the lines are read as Taiwan writes them: the dictionary holds simplified
words, so each line and name is looked up in its simplified characters, where they are as many."""
import json
import logging
import subprocess
import sys

import jieba

# The game's own terms that the dictionary splits, in simplified characters.
TERMS = ["直排", "横排", "柑仔店", "糖果铺", "扭蛋机", "扭蛋", "护盾", "米饼", "账本", "帐本", "故事点", "彩虹球",
         "什锦糖盒", "超难", "奥乐普"]


def simplified(lines):
    converted = subprocess.run(["opencc", "-c", "tw2s.json"], input="\n".join(lines), capture_output=True,
                               text=True, check=True).stdout.split("\n")
    return [new if len(new) == len(old) else old for old, new in zip(lines, converted + lines[len(converted):])]


jieba.setLogLevel(logging.ERROR)
with open(sys.argv[1], encoding="utf-8") as source:
    given = json.load(source)
lines, words = given["lines"], given["words"]
if sys.argv[3:] == ["traditional"]:
    lines, words = simplified(lines), simplified(words)
for word in TERMS + words:
    jieba.add_word(word)
with open(sys.argv[2], "w", encoding="utf-8") as split:
    json.dump([[len(word) for word in jieba.cut(line, HMM=False)] for line in lines], split)
