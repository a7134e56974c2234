#!/usr/bin/python3
"""Cuts one Liberation Sans face down to the Western characters the program's texts use, for
the web build, which carries its faces inside the program.

The SIL Open Font License reserves the name "Liberation" for the unmodified fonts, so the cut
face is renamed: "Liberation Sans" becomes "Tendrelia Sans" in every name record, or the family
given (the tests install a copy under the layouts' own face's name).
Usage: standin-font.py <LiberationSans-Style.ttf> <output.ttf> [family]
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Tendrelia Sans"
# Basic Latin and Latin-1, and the few typographic marks a French text may hold.
UNICODES = "U+0020-007E,U+00A0-00FF,U+0152-0153,U+2013-2014,U+2018-201E,U+2026,U+20AC"


def main(source, output, family=FAMILY):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["*"]
    options.hinting = True
    options.notdef_outline = True
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(UNICODES))
    subsetter.subset(font)
    for record in font["name"].names:
        text = record.toUnicode()
        if "Liberation Sans" in text or "LiberationSans" in text:
            record.string = text.replace("Liberation Sans", family).replace("LiberationSans", family.replace(" ", ""))
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    main(*sys.argv[1:])
