#!/usr/bin/env python3
"""check_catalogues.py complete|sources SOURCE_ROOT [LUPDATE]

complete: every translations/cellwright_*.ts is finished (no unfinished, vanished or obsolete
entry, no empty translation, every plural form given) and each translation keeps its
source's placeholders: the same %1..%9 and %n, as many '&' access keys, and the file
patterns in parentheses ("(*.skg)") as they are.
sources: lupdate, run on the sources as translations/update runs it, into a scratch
catalogue, finds exactly the texts the committed catalogues hold: none new, none gone.
"""
import collections
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Plural forms each language's catalogue gives, as Qt counts them.
PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "it": 2, "nl": 2, "pt_BR": 2, "pl": 3, "ru": 3, "ja": 1, "zh_CN": 1}
PLACEHOLDER = re.compile(r"%[1-9n]")
PATTERN = re.compile(r"\(\*[^)]*\)")


def messages(path):
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            comment = message.find("comment")
            yield root, name, message, comment.text if comment is not None else None


def access_keys(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def check_complete(root_dir):
    failures = []
    catalogues = sorted(glob.glob(os.path.join(root_dir, "translations", "cellwright_*.ts")))
    if not catalogues:
        failures.append("no catalogue in translations/")
    for path in catalogues:
        name = os.path.basename(path)
        language = name[len("cellwright_"):-len(".ts")]
        count = 0
        for root, context, message, comment in messages(path):
            count += 1
            source = message.find("source").text or ""
            where = f"{name}: {context}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type")
            if kind is not None:
                failures.append(f"{where}: {kind}")
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.findall("numerusform")]
                wanted = PLURAL_FORMS.get(language)
                if wanted is not None and len(forms) != wanted:
                    failures.append(f"{where}: {len(forms)} plural forms, {language} has {wanted}")
                if "%n" not in source:
                    failures.append(f"{where}: a count without %n")
            else:
                forms = [translation.text or ""]
            for form in forms:
                if not form.strip():
                    failures.append(f"{where}: empty translation")
                    continue
                if collections.Counter(PLACEHOLDER.findall(form)) != collections.Counter(PLACEHOLDER.findall(source)):
                    failures.append(f"{where}: placeholders of {form!r} differ")
                if access_keys(form) != access_keys(source):
                    failures.append(f"{where}: access keys of {form!r} differ")
                if PATTERN.findall(form) != PATTERN.findall(source):
                    failures.append(f"{where}: file patterns of {form!r} differ")
        if count == 0:
            failures.append(f"{name}: no texts")
    return failures


def texts(path):
    return {(context, message.find("source").text, comment, message.get("numerus") == "yes")
            for _, context, message, comment in messages(path)}


def check_sources(root_dir, lupdate):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "cellwright_xx.ts")
        environment = dict(os.environ, LUPDATE=lupdate)
        subprocess.run([os.path.join(root_dir, "translations", "update"), fresh], check=True, env=environment,
                       stdout=subprocess.DEVNULL)
        found = texts(fresh)
    if not found:
        failures.append("lupdate found no text at all")
    for path in sorted(glob.glob(os.path.join(root_dir, "translations", "cellwright_*.ts"))):
        held = texts(path)
        name = os.path.basename(path)
        for text in sorted(found - held, key=str):
            failures.append(f"{name}: lacks {text[0]}: {text[1]!r} (run translations/update)")
        for text in sorted(held - found, key=str):
            failures.append(f"{name}: holds {text[0]}: {text[1]!r}, which no source has any more")
    return failures


def main():
    mode, root_dir = sys.argv[1], sys.argv[2]
    if mode == "complete":
        failures = check_complete(root_dir)
    else:
        failures = check_sources(root_dir, sys.argv[3] if len(sys.argv) > 3 else shutil.which("lupdate"))
    for failure in failures:
        print(failure)
    print(f"{mode}: {len(failures)} problem(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
