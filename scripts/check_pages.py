#!/usr/bin/env python3
"""Checks the pages: every relative link and image of README.md and docs/ names a file that exists (and a heading of
it, when the link names one), and every page of docs/ can be reached from README.md by following links."""

import re
import sys
from pathlib import Path
from urllib.parse import unquote

ROOT = Path(__file__).resolve().parent.parent
FRONT_PAGE = ROOT / "README.md"

FENCE = re.compile(r"^ {0,3}(```|~~~).*?^ {0,3}\1[^\n]*$", re.MULTILINE | re.DOTALL)
# An indented block: four spaces after a blank line, and the indented lines that follow it.
INDENTED = re.compile(r"(?:^\n)((?: {4}|\t)[^\n]*\n?)+", re.MULTILINE)
CODE_SPAN = re.compile(r"(`+)(?:(?!\1).)+?\1", re.DOTALL)
# [text](target) and ![alt](target), with an optional "title"; text may hold an image or brackets of its own.
LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\[\]]*\])*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
HEADING = re.compile(r"^ {0,3}#{1,6}\s+(.*?)\s*#*\s*$", re.MULTILINE)


def pages():
    return [FRONT_PAGE, *sorted((ROOT / "docs").rglob("*.md"))]


def prose(page):
    """The text of a page without its code, where brackets and parentheses are not links; its lines stay where they
    were."""
    blank = lambda code: "\n" * code[0].count("\n")
    text = FENCE.sub(blank, page.read_text(encoding="utf-8"))
    text = INDENTED.sub(blank, "\n" + text)[1:]
    return CODE_SPAN.sub(blank, text)


def anchors(page):
    """The anchors that a renderer gives the page's headings: lower case, spaces as hyphens, no punctuation."""
    found = set()
    for heading in HEADING.findall(FENCE.sub("", page.read_text(encoding="utf-8"))):
        slug = re.sub(r"[^\w\- ]", "", CODE_SPAN.sub(lambda span: span[0].strip("`"), heading).lower())
        slug = slug.replace(" ", "-")
        number = 0
        while (f"{slug}-{number}" if number else slug) in found:
            number += 1
        found.add(f"{slug}-{number}" if number else slug)
    return found


def targets(page):
    """Each relative link of the page: the line it is on, the text as written, the file and the anchor."""
    text = prose(page)
    for link in LINK.finditer(text):
        target = link[1]
        if re.match(r"[a-z][a-z0-9+.-]*:", target, re.IGNORECASE):
            continue
        path, _, anchor = target.partition("#")
        line = text.count("\n", 0, link.start()) + 1
        yield line, target, (page.parent / unquote(path)).resolve() if path else page, unquote(anchor)


def find_faults():
    links = {page: list(targets(page)) for page in pages()}
    for page, found in links.items():
        name = page.relative_to(ROOT).as_posix()
        for line, target, path, anchor in found:
            if not path.exists():
                yield f"{name}:{line}: a link to {target}, which is not a file"
            elif anchor and path.suffix == ".md" and anchor not in anchors(path):
                yield f"{name}:{line}: a link to {target}, whose page has no such heading"

    reached, waiting = {FRONT_PAGE}, [FRONT_PAGE]
    while waiting:
        for _, _, path, _ in links.get(waiting.pop(), []):
            if path in links and path not in reached:
                reached.add(path)
                waiting.append(path)
    for page in links:
        if page not in reached:
            yield f"{page.relative_to(ROOT).as_posix()}: no link leads to it from README.md"


if __name__ == "__main__":
    sys.exit("\n".join(find_faults()) or None)
