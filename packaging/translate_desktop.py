#!/usr/bin/env python3
"""translate_desktop.py DESKTOP_IN DESKTOP_OUT METAINFO_IN METAINFO_OUT CATALOGUE.ts...

Writes the desktop entry and the AppStream metainfo with every catalogue's translations of
their texts (context "Desktop entry", listed in packaging/desktop_texts.h): Key[lang]= lines
after GenericName, Comment and Keywords, and xml:lang elements after the metainfo's summary
and each paragraph and item of its description. A text that a catalogue lacks fails the build.
"""
import sys
import xml.etree.ElementTree as ET

CONTEXT = "Desktop entry"
DESKTOP_KEYS = ("GenericName", "Comment", "Keywords")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def catalogue(path):
    root = ET.parse(path).getroot()
    language = root.get("language")
    texts = {}
    for context in root.iter("context"):
        if context.find("name").text != CONTEXT:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") is None and translation.text:
                texts[message.find("source").text] = translation.text
    return language, texts


def translated(catalogues, source):
    for language, texts in catalogues:
        if source not in texts:
            sys.exit("translate_desktop.py: the %s catalogue has no translation of %r" % (language, source))
        yield language, texts[source]


def desktop_entry(source, target, catalogues):
    lines = []
    with open(source, encoding="utf-8") as entry:
        for line in entry.read().splitlines():
            lines.append(line)
            key, _, value = line.partition("=")
            if key in DESKTOP_KEYS:
                lines.extend("%s[%s]=%s" % (key, language, text) for language, text in translated(catalogues, value))
    with open(target, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def metainfo(source, target, catalogues):
    tree = ET.parse(source)
    root = tree.getroot()
    parents = [root] + [parent for parent in root.iter() if parent.tag in ("description", "ul", "ol")]
    for parent in parents:
        for index in reversed(range(len(parent))):
            element = parent[index]
            if element.tag not in ("summary", "p", "li") or element.get(XML_LANG) is not None:
                continue
            text = " ".join((element.text or "").split())
            # Each on a line of its own, indented as the element is.
            indent = parent.text if index == 0 else parent[index - 1].tail
            last = element.tail
            for offset, (language, words) in enumerate(translated(catalogues, text), start=1):
                copy = ET.Element(element.tag, {XML_LANG: language})
                copy.text = words
                copy.tail = last
                parent[index + offset - 1].tail = indent
                parent.insert(index + offset, copy)
    tree.write(target, encoding="UTF-8", xml_declaration=True)


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    catalogues = [catalogue(path) for path in sys.argv[5:]]
    desktop_entry(sys.argv[1], sys.argv[2], catalogues)
    metainfo(sys.argv[3], sys.argv[4], catalogues)


if __name__ == "__main__":
    main()
