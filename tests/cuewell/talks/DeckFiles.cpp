/*
 * Builds presentation files for tests in two ways. One writes the XML parts of a minimal PPTX by
 * hand and zips them, so a test decides exactly what each part holds. The other writes a flat
 * OpenDocument presentation and has the installed LibreOffice convert it, so the result has the
 * shape of a really saved file. Both escape their texts through one helper, leave the finished
 * file at folder/name and return its path, or an empty string on failure. The LibreOffice way
 * needs the program in place, so callers ask for that first.
 */
#include "DeckFiles.h"

#include "WorksFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace deckfiles {

namespace {

// The raw strings are joined as they stand, so the space that ends the first two is what separates
// the attributes.
const QByteArray pptxNamespaces = R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
                                  R"(xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main" )"
                                  R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
// Ends in a slash because the kind of relation, "slide" or "notesSlide", is appended to it.
const QByteArray relationTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr qint64 slideWidthEmu = 12'192'000;
constexpr qint64 slideHeightEmu = 6'858'000;

// Every text from a test passes through here before it enters XML; a raw & or < would make the
// whole part unreadable.
QByteArray escapedXml(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

// The frame is given as fractions of the slide and written in EMU: a left edge of 0.5 becomes
// 6096000. The placeholder is raw XML and is not escaped; left empty, the shape is an ordinary
// one.
QByteArray shapeXml(int id, const Shape& shape, const QByteArray& placeholder = {}) {
    const auto emu = [](double fraction, qint64 whole) { return QByteArray::number(qint64(fraction * double(whole))); };
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"" + QByteArray::number(id) + "\" name=\"Shape\"/><p:cNvSpPr/><p:nvPr>" +
           placeholder + "</p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"" + emu(shape.frame.x(), slideWidthEmu) +
           "\" y=\"" + emu(shape.frame.y(), slideHeightEmu) + "\"/><a:ext cx=\"" +
           emu(shape.frame.width(), slideWidthEmu) + "\" cy=\"" + emu(shape.frame.height(), slideHeightEmu) +
           "\"/></a:xfrm></p:spPr><p:txBody><a:bodyPr/><a:p><a:r><a:t>" + escapedXml(shape.text) +
           "</a:t></a:r></a:p></p:txBody></p:sp>";
}

}  // namespace

// Parts are collected as pairs of archive path and content and zipped at the end. An empty list of
// slides still gives an archive, with an empty slide list inside.
QString pptx(const QString& folder, const QString& name, const QList<Slide>& slides) {
    QList<std::pair<QString, QByteArray>> files;
    QByteArray ids;
    QByteArray relations;
    for (qsizetype index = 0; index < slides.size(); ++index) {
        // One number, counted from 1, ties a slide together: the first is rId1 in both the slide
        // list and the relations, and its part is slide1.xml. If they disagreed, the list would
        // point to the wrong part.
        const QByteArray number = QByteArray::number(index + 1);
        // The format wants slide ids of at least 256, so the first slide gets 256 and the second
        // 257.
        ids += "<p:sldId id=\"" + QByteArray::number(256 + index) + "\" r:id=\"rId" + number + "\"/>";
        relations += "<Relationship Id=\"rId" + number + "\" Type=\"" + relationTypes +
                     "slide\" Target=\"slides/slide" + number + ".xml\"/>";
        QByteArray shapes;
        for (qsizetype shape = 0; shape < slides[index].shapes.size(); ++shape) {
            // Shape ids only have to be unique within their slide; the first shape gets 2, the
            // next 3.
            shapes += shapeXml(int(shape) + 2, slides[index].shapes[shape]);
        }
        files.append({QStringLiteral("ppt/slides/slide%1.xml").arg(index + 1),
                      "<p:sld " + pptxNamespaces + "><p:cSld><p:spTree>" + shapes + "</p:spTree></p:cSld></p:sld>"});
        // Empty notes write neither a relation nor a notes part, so such a slide looks like one
        // that never had notes.
        if (!slides[index].notes.isEmpty()) {
            files.append({QStringLiteral("ppt/slides/_rels/slide%1.xml.rels").arg(index + 1),
                          R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                          "<Relationship Id=\"rId2\" Type=\"" +
                              relationTypes + "notesSlide\" Target=\"../notesSlides/notesSlide" + number +
                              ".xml\"/></Relationships>"});
            // The body placeholder is what marks this shape as the notes' text; its frame simply
            // covers the whole page.
            files.append({QStringLiteral("ppt/notesSlides/notesSlide%1.xml").arg(index + 1),
                          "<p:notes " + pptxNamespaces + "><p:cSld><p:spTree>" +
                              shapeXml(9, {slides[index].notes, {0, 0, 1, 1}}, R"(<p:ph type="body"/>)") +
                              "</p:spTree></p:cSld></p:notes>"});
        }
    }
    // Written after the loop, since the list of slide ids is complete only then.
    files.append({QStringLiteral("ppt/presentation.xml"),
                  "<p:presentation " + pptxNamespaces + "><p:sldIdLst>" + ids + "</p:sldIdLst><p:sldSz cx=\"" +
                      QByteArray::number(slideWidthEmu) + "\" cy=\"" + QByteArray::number(slideHeightEmu) +
                      "\"/></p:presentation>"});
    files.append({QStringLiteral("ppt/_rels/presentation.xml.rels"),
                  R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" +
                      relations + "</Relationships>"});
    files.append({QStringLiteral("[Content_Types].xml"), "<Types/>"});
    const QString zipped = worksfixture::archive(folder, QFileInfo(name).completeBaseName(), files);
    const QString path = QDir(folder).filePath(name);
    // QFile::rename does not overwrite, so a file left at the path by an earlier call has to go
    // first.
    QFile::remove(path);
    // The rename gives the file the exact name asked for, capitals included, as in Plan.PPTX.
    return QFile::rename(zipped, path) ? path : QString();
}

// Looks at the same fixed path that officePptx starts, not at the search path, so changing PATH
// does not alter the answer.
bool officeInstalled() {
    return QFileInfo(QStringLiteral("/usr/bin/soffice")).isExecutable();
}

QString officePptx(const QString& folder, const QString& name, const QList<OfficeSlide>& slides) {
    QByteArray pages;
    for (qsizetype index = 0; index < slides.size(); ++index) {
        const OfficeSlide& slide = slides[index];
        QByteArray points;
        for (const QString& point : slide.points) {
            points += "<text:p>" + escapedXml(point) + "</text:p>";
        }
        QByteArray timing;
        // The animation makes the rectangle of the first page appear on a click. Its target,
        // rect0, is the id that page 0 gives its rectangle below. A first slide with fewer than
        // two points gets no animation.
        if (index == 0 && slide.points.size() > 1) {
            timing =
                R"(<anim:par presentation:node-type="timing-root"><anim:seq presentation:node-type="main-sequence">)"
                R"(<anim:par smil:begin="next"><anim:par smil:begin="0s"><anim:par smil:begin="0s" smil:fill="hold")"
                R"( presentation:node-type="on-click" presentation:preset-class="entrance")"
                R"( presentation:preset-id="ooo-entrance-appear"><anim:set smil:begin="0s" smil:dur="0.001s")"
                R"( smil:fill="hold" smil:targetElement="rect0" smil:attributeName="visibility" smil:to="visible"/>)"
                R"(</anim:par></anim:par></anim:par></anim:seq></anim:par>)";
        }
        // The rectangle's number comes from the page index, which keeps its ids unique across the
        // document. The timing follows the shapes and is empty on pages without a click.
        pages += "<draw:page draw:name=\"Slide" + QByteArray::number(index + 1) +
                 "\"><draw:frame svg:x=\"1.5cm\" svg:y=\"1cm\" svg:width=\"25cm\" svg:height=\"2.5cm\">"
                 "<draw:text-box><text:p>" +
                 escapedXml(slide.title) +
                 "</text:p></draw:text-box></draw:frame>"
                 "<draw:frame svg:x=\"1.5cm\" svg:y=\"4.5cm\" svg:width=\"12cm\" svg:height=\"8cm\">"
                 "<draw:text-box>" +
                 points +
                 "</draw:text-box></draw:frame>"
                 "<draw:rect draw:id=\"rect" +
                 QByteArray::number(index) + "\" xml:id=\"rect" + QByteArray::number(index) +
                 "\" draw:style-name=\"filled\" svg:x=\"17cm\" svg:y=\"5cm\" svg:width=\"9cm\" svg:height=\"7cm\"/>" +
                 timing +
                 "<presentation:notes><draw:frame presentation:class=\"notes\" svg:x=\"2cm\" svg:y=\"14cm\" "
                 "svg:width=\"17cm\" svg:height=\"10cm\"><draw:text-box><text:p>" +
                 escapedXml(slide.notes) + "</text:p></draw:text-box></draw:frame></presentation:notes></draw:page>";
    }
    // A flat document keeps styles and pages in one XML file, so nothing has to be zipped. The
    // "filled" style is the one every rectangle names.
    const QByteArray flat =
        R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:anim="urn:oasis:names:tc:opendocument:xmlns:animation:1.0"
 xmlns:smil="urn:oasis:names:tc:opendocument:xmlns:smil-compatible:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:xml="http://www.w3.org/XML/1998/namespace"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.presentation">
 <office:styles>
  <style:style style:name="filled" style:family="graphic">
   <style:graphic-properties draw:fill="solid" draw:fill-color="#1f4e79" draw:stroke="none"/>
  </style:style>
 </office:styles>
 <office:body><office:presentation>)" +
        pages + R"(</office:presentation></office:body>
</office:document>
)";
    // LibreOffice names its output after the source: Launch.pptx is written as Launch.fodp, which
    // converts to Launch.pptx.
    const QString base = QFileInfo(name).completeBaseName();
    const QString source = QDir(folder).filePath(base + QStringLiteral(".fodp"));
    worksfixture::write(source, flat);
    QProcess office;
    office.setWorkingDirectory(folder);
    // A profile of its own keeps this run apart from a LibreOffice already open, which would
    // otherwise take over the request.
    office.start(QStringLiteral("/usr/bin/soffice"),
                 {QStringLiteral("-env:UserInstallation=file://") + QDir(folder).filePath(QStringLiteral("profile")),
                  QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pptx"),
                  QStringLiteral("--outdir"), folder, source});
    // Covers a program that does not start, one still running after three minutes and one that
    // reports failure. The source and the profile then stay in the folder.
    if (!office.waitForFinished(180'000) || office.exitCode() != 0) {
        return {};
    }
    QDir(QDir(folder).filePath(QStringLiteral("profile"))).removeRecursively();
    const QString saved = QDir(folder).filePath(base + QStringLiteral(".pptx"));
    const QString path = QDir(folder).filePath(name);
    // The output ends in lower-case .pptx, so a name with another ending needs the rename.
    if (saved != path) {
        QFile::remove(path);
        QFile::rename(saved, path);
    }
    QFile::remove(source);
    // An exit code of zero does not prove that a file was written, so the file itself decides.
    return QFileInfo(path).isFile() ? path : QString();
}

}  // namespace deckfiles
