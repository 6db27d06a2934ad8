#!/usr/bin/env python3
"""make_pseudo.py CATALOGUE.ts OUT.ts: the pseudo-locale en_XA from a catalogue's source texts.

Every text comes out about 40% longer and with its letters accented, so that a window test
under it finds any control too small for a longer language and any text not translated.
Placeholders (%1..%9, %n), the letter after '&' (its access key), file patterns in
parentheses ("(*.skg)"), line breaks and the blanks between words stay as they are.
"""
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans(
    "aeiouycnszrlgdtkAEIOUYCNSZRLGDTK",
    "áéíóúýçñšžřľğďťķÁÉÍÓÚÝÇÑŠŽŘĽĞĎŤĶ")
# Kept whole: placeholders, an access key with its letter, file patterns, XML-ish entities.
KEPT = re.compile(r"%[1-9n]|&.|\(\*[^)]*\)")
WORD = re.compile(r"[A-Za-z]+")


def longer_word(word):
    # A word grows by two fifths of its letters, rounded up, by repeating its last vowels.
    extra = (2 * len(word) + 4) // 5
    vowels = [ch for ch in word if ch.lower() in "aeiouy"] or [word[-1]]
    return word + "".join(vowels[-1 - i % len(vowels)] for i in range(extra))


def pseudo(text):
    out = []
    at = 0
    for kept in KEPT.finditer(text):
        out.append(pseudo_plain(text[at:kept.start()]))
        out.append(kept.group(0))
        at = kept.end()
    out.append(pseudo_plain(text[at:]))
    return "".join(out)


def pseudo_plain(text):
    return WORD.sub(lambda m: longer_word(m.group(0)).translate(ACCENTED), text)


def main():
    tree = ET.parse(sys.argv[1])
    root = tree.getroot()
    root.set("language", "en_XA")
    root.set("sourcelanguage", "en")
    for message in root.iter("message"):
        source = message.find("source").text or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            # English has one form for 1 and one for the rest; both are the source's.
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(source)
        else:
            translation.text = pseudo(source)
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(root, encoding="unicode"))
        out.write("\n")


if __name__ == "__main__":
    main()
