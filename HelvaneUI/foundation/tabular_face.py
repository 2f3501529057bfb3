#!/usr/bin/python3
"""Makes the "Inter Tabular" face from one Inter face: the same font whose
digits (and whatever else its "tnum" feature replaces) are the equal-width
forms, so times and counts do not shift as they change. Qt 6.4 cannot switch
a font feature, so the switch is made once, at build time.

Usage: tabular_face.py SOURCE.otf TARGET.otf
"""

import sys

from fontTools.ttLib import TTFont

FAMILY = "Inter Tabular"


def tabular_forms(font):
    """The glyph each glyph becomes under the font's "tnum" feature."""
    gsub = font["GSUB"].table
    forms = {}
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag != "tnum":
            continue
        for index in record.Feature.LookupListIndex:
            for table in gsub.LookupList.Lookup[index].SubTable:
                forms.update(getattr(table, "mapping", {}) or {})
    return forms


def main(source, target):
    font = TTFont(source)
    forms = tabular_forms(font)
    if not all(forms.get(f"uni003{digit}") for digit in range(10)):
        sys.exit(f"{source} has no equal-width digits under its tnum feature")
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap = {code: forms.get(glyph, glyph) for code, glyph in table.cmap.items()}
    names = font["name"]
    style = names.getDebugName(17) or names.getDebugName(2) or "Regular"
    compact = style.replace(" ", "")
    for record in names.names:
        if record.nameID == 1 or record.nameID == 16:
            record.string = FAMILY if record.nameID == 16 or style in ("Regular", "Bold") else f"{FAMILY} {style}"
        elif record.nameID == 4:
            record.string = f"{FAMILY} {style}"
        elif record.nameID == 6:
            record.string = f"InterTabular-{compact}"
        elif record.nameID == 3:
            record.string = f"InterTabular-{compact}"
    if "CFF " in font:
        cff = font["CFF "].cff
        top = cff.topDictIndex[0]
        top.FamilyName = FAMILY
        top.FullName = f"{FAMILY} {style}"
        cff.fontNames = [f"InterTabular-{compact}"]
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
