#!/usr/bin/env python3
"""Puts the browser edition into one file: the page with its style sheet, the core (a script
holding the wasm) and the page's script inlined, so that it opens from file:// with nothing
fetched. A marker <!-- glyph NAME --> becomes the desktop's tool-button picture NAME.svg from
GLYPHS, drawn in the page and hidden from screen readers (its button is named by its label).
   inline_page.py PAGE.html STYLE.css CORE.js PAGE.js GLYPHS OUTPUT.html"""
import os
import re
import sys

page, style, core, script, glyphs, output = sys.argv[1:7]


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def inline_script(text):
    # A script's text may hold no closing tag of its own.
    return "<script>\n" + text.replace("</script", "<\\/script") + "\n</script>"



def core_script(text):
    # The wasm lies inside the script as a data: address; with fetch out of its reach the core
    # decodes it in place instead of asking for it, which the page's policy would refuse.
    return ("const createOrbilux = (() => {\n  const fetch = undefined;\n" + text +
            "\n  return createOrbilux;\n})();")


def glyph(match):
    svg = read(os.path.join(glyphs, match.group(1) + ".svg")).strip()
    return svg.replace("<svg ", '<svg aria-hidden="true" focusable="false" class="glyph" ', 1)


html = read(page)
html = re.sub(r"<!-- glyph (\w+) -->", glyph, html)
for marker, replacement in (
        ("<!-- style -->", "<style>\n" + read(style) + "\n</style>"),
        ("<!-- core -->", inline_script(core_script(read(core)))),
        ("<!-- script -->", inline_script(read(script)))):
    if marker not in html:
        sys.exit(f"inline_page.py: {page} has no {marker}")
    html = html.replace(marker, replacement, 1)
with open(output, "w", encoding="utf-8") as f:
    f.write(html)
