"""Writes the archives and files a stranger could send, for the works tests.

Usage: crafted_documents.py <kind> <path> <outside folder>

Also the slide decks of the talks' tests, made the same way.

The outside folder holds private.txt, which nothing read from an archive may
show; links in the archives point there.

Entries are written by hand where Python's zipfile cannot make them: one
whose header declares fewer bytes than its stream inflates to, and streams of
a gigabyte and more, which are made by repeating one flushed deflate block so
that they cost only a few megabytes and a moment to write.
"""

import struct
import sys
import zipfile
import zlib

MIB = 1024 * 1024
WORD = b'<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>'
SHEET_NS = b'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
REL_NS = b'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'


def repeated(prefix, unit, count, suffix):
    """A raw deflate stream of prefix, count times unit, then suffix, with its CRC-32 and length."""
    parts = []
    first = zlib.compressobj(9, zlib.DEFLATED, -15)
    parts.append(first.compress(prefix) + first.flush(zlib.Z_FULL_FLUSH))
    middle = zlib.compressobj(9, zlib.DEFLATED, -15)
    parts.append((middle.compress(unit) + middle.flush(zlib.Z_FULL_FLUSH)) * count)
    last = zlib.compressobj(9, zlib.DEFLATED, -15)
    parts.append(last.compress(suffix) + last.flush(zlib.Z_FINISH))
    crc = zlib.crc32(prefix)
    for _ in range(count):
        crc = zlib.crc32(unit, crc)
    crc = zlib.crc32(suffix, crc)
    return b"".join(parts), crc, len(prefix) + len(unit) * count + len(suffix)


def plain(name, data):
    stream = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = stream.compress(data) + stream.flush()
    return {"name": name, "data": packed, "method": 8, "crc": zlib.crc32(data), "size": len(data), "mode": 0o100644}


def link(name, target):
    return {"name": name, "data": target, "method": 0, "crc": zlib.crc32(target), "size": len(target), "mode": 0o120777}


def streamed(name, prefix, unit, count, suffix, declared=None):
    data, crc, size = repeated(prefix, unit, count, suffix)
    return {"name": name, "data": data, "method": 8, "crc": crc, "size": size if declared is None else declared,
            "mode": 0o100644}


def write_zip(path, entries):
    """A zip archive of the entries as they are, whatever sizes they declare."""
    with open(path, "wb") as out:
        central = []
        for entry in entries:
            offset = out.tell()
            name = entry["name"].encode()
            size = min(entry["size"], 0xFFFFFFFF)
            out.write(struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0x800, entry["method"], 0, 0x21, entry["crc"],
                                  len(entry["data"]), size, len(name), 0))
            out.write(name)
            out.write(entry["data"])
            central.append((entry, offset, name, size))
        start = out.tell()
        for entry, offset, name, size in central:
            out.write(struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, (3 << 8) | 20, 20, 0x800, entry["method"], 0, 0x21,
                                  entry["crc"], len(entry["data"]), size, len(name), 0, 0, 0, 0,
                                  entry["mode"] << 16, offset))
            out.write(name)
        end = out.tell()
        out.write(struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(entries), len(entries), end - start, start, 0))


def workbook(shared):
    """The parts of a one-sheet workbook whose cell A1 shows shared string 0."""
    return [
        plain("xl/workbook.xml", b'<workbook ' + SHEET_NS + b' ' + REL_NS +
              b'><sheets><sheet name="Prices" r:id="rId1"/></sheets></workbook>'),
        plain("xl/_rels/workbook.xml.rels",
              b'<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
              b'<Relationship Id="rId1" Target="worksheets/sheet1.xml" '
              b'Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet"/>'
              b'</Relationships>'),
        plain("xl/worksheets/sheet1.xml", b'<worksheet ' + SHEET_NS + b'><sheetData><row r="1">'
              b'<c r="A1" t="s"><v>0</v></c><c r="B1" t="inlineStr"><is><t>kept</t></is></c></row></sheetData>'
              b'</worksheet>'),
        shared,
    ]


DECK_NS = (b'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
           b'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main" ' + REL_NS)
PACKAGE_RELS = b'<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
OFFICE_RELS = b"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"


def deck_shape(text):
    return (b'<p:sp><p:nvSpPr><p:cNvPr id="2" name="Text"/></p:nvSpPr><p:spPr/><p:txBody><a:p><a:r><a:t>' + text +
            b"</a:t></a:r></a:p></p:txBody></p:sp>")


def deck(slide, notes):
    """The parts of a one-slide presentation with the given slide and notes entries."""
    return [
        plain("ppt/presentation.xml", b"<p:presentation " + DECK_NS +
              b'><p:sldIdLst><p:sldId id="256" r:id="rId1"/></p:sldIdLst></p:presentation>'),
        plain("ppt/_rels/presentation.xml.rels", PACKAGE_RELS + b'<Relationship Id="rId1" Target="slides/slide1.xml" '
              b'Type="' + OFFICE_RELS + b'slide"/></Relationships>'),
        slide,
        plain("ppt/slides/_rels/slide1.xml.rels", PACKAGE_RELS + b'<Relationship Id="rId2" '
              b'Target="../notesSlides/notesSlide1.xml" Type="' + OFFICE_RELS + b'notesSlide"/></Relationships>'),
        notes,
    ]


def deck_slide(body):
    return b"<p:sld " + DECK_NS + b"><p:cSld><p:spTree>" + body + b"</p:spTree></p:cSld></p:sld>"


def deck_notes(paragraph):
    return (b"<p:notes " + DECK_NS + b'><p:cSld><p:spTree><p:sp><p:nvSpPr><p:cNvPr id="3" name="Notes"/><p:cNvSpPr/>'
            b'<p:nvPr><p:ph type="body"/></p:nvPr></p:nvSpPr><p:txBody><a:p>' + paragraph +
            b"</a:p></p:txBody></p:sp></p:spTree></p:cSld></p:notes>")


def nested(depth, opening, closing, inner):
    return opening * depth + inner + closing * depth


def main():
    kind, path, folder = sys.argv[1], sys.argv[2], sys.argv[3]
    outside = (folder + "/private.txt").encode()
    if kind == "xlsx-link-outside":
        write_zip(path, workbook(link("xl/sharedStrings.xml", outside)))
    elif kind == "xlsx-link-zero":
        write_zip(path, workbook(link("xl/sharedStrings.xml", b"/dev/zero")))
    elif kind == "xlsx-lying-strings":
        write_zip(path, workbook(streamed("xl/sharedStrings.xml", b'<sst ' + SHEET_NS + b'><si><t>',
                                          b"A" * MIB, 2500, b"</t></si></sst>", declared=1000)))
    elif kind == "xlsx-nested":
        write_zip(path, workbook(plain("xl/sharedStrings.xml", b'<sst ' + SHEET_NS + b'><si>' +
                                       nested(200_000, b"<r>", b"</r>", b"<t>deep</t>") + b"</si></sst>")))
    elif kind == "pptx-lying":
        write_zip(path, deck(streamed("ppt/slides/slide1.xml", deck_slide(b"")[:-40] + b"<!--", b"A" * MIB, 2500,
                                      b"-->" + deck_slide(b"")[-40:], declared=1000),
                             plain("ppt/notesSlides/notesSlide1.xml", deck_notes(b"<a:r><a:t>Notes</a:t></a:r>"))))
    elif kind == "pptx-links":
        write_zip(path, deck(link("ppt/slides/slide1.xml", outside),
                             link("ppt/notesSlides/notesSlide1.xml", b"/dev/zero")) +
                  [link("ppt/slides/slide2.xml", outside)])
    elif kind == "pptx-nested":
        write_zip(path, deck(plain("ppt/slides/slide1.xml", deck_slide(
                                 nested(200_000, b"<p:grpSp>", b"</p:grpSp>", deck_shape(b"deep")))),
                             plain("ppt/notesSlides/notesSlide1.xml",
                                   deck_notes(nested(200_000, b"<a:r>", b"</a:r>", b"<a:t>down</a:t>")))))
    elif kind == "docx-lying":
        write_zip(path, [streamed("word/document.xml", WORD + b"<w:p><w:r><w:t>", b"A" * MIB, 2500,
                                  b"</w:t></w:r></w:p></w:body></w:document>", declared=1000)])
    elif kind == "docx-nested":
        write_zip(path, [plain("word/document.xml", WORD + nested(200_000, b"<w:sdt>", b"</w:sdt>",
                                                                  b"<w:p><w:r><w:t>deep</w:t></w:r></w:p>") +
                               b"</w:body></w:document>")])
    elif kind == "docx-link-outside":
        write_zip(path, [link("word/document.xml", outside)])
    elif kind == "odt-spaces":
        with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as odt:
            odt.writestr("content.xml", '<office:document-content '
                         'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
                         'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:text>'
                         '<text:p>a<text:s text:c="2000000000"/>b</text:p></office:text></office:body>'
                         '</office:document-content>')
    elif kind == "zip-lying":
        write_zip(path, [plain("brief.pdf", b"%PDF-1.4 brief"),
                         streamed("minutes.txt", b"", b"A" * MIB, 2500, b"", declared=1000)])
    elif kind == "zip-huge-document":
        write_zip(path, [streamed("minutes.txt", b"", b"A" * MIB, 1024, b"")])
    elif kind == "zip-huge-beside-brief":
        write_zip(path, [plain("brief.pdf", b"%PDF-1.4 brief"), streamed("minutes.txt", b"", b"A" * MIB, 1024, b"")])
    elif kind == "zip-links":
        write_zip(path, [link("root", b"/"), link("zero.txt", b"/dev/zero"), link("private.pdf", outside),
                         link("folder", folder.encode()), plain("folder/planted.pdf", b"planted"),
                         plain("ok.pdf", b"%PDF-1.4 fine")])
    elif kind == "sparse-text" or kind == "sparse-html" or kind == "sparse-csv":
        head = {"sparse-text": b"", "sparse-html": b"<html><body><p>", "sparse-csv": b"name,price\n"}[kind]
        with open(path, "wb") as out:
            out.write(head)
            line = b"Line of a long transcript, said and written down.\n"
            out.write(line * (9 * MIB // len(line)))
            out.truncate(2 * 1024 * MIB)
    else:
        sys.exit("unknown kind " + kind)


main()
