/*
 * Writes small documents to disk and checks the exact text that DocumentText::pages returns for
 * them, one string per page. PDFs are drawn by Qt and zipped formats are packed from a single XML
 * part, while the rest are written as plain bytes. Formats without pages of their own come back as
 * a list of one string. Two outcomes without text are kept apart: an empty list where a PDF was
 * expected and none could be read, and one empty string for the other unreadable files.
 */
#include "Cuewell/works/DocumentText.h"
#include "WorksFixture.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace {

// A PDF of one page per text, written by Qt's PDF writer with a real font.
void writePdf(const QString& path, const QStringList& pageTexts) {
    // The painter is declared after the writer, so it is destroyed first and ends the drawing
    // while the writer still exists. The PDF is complete once this function returns.
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one unit is one point, so the text position below falls well inside the
    // page.
    writer.setResolution(72);
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("Inter"), 12));
    for (qsizetype page = 0; page < pageTexts.size(); ++page) {
        // The writer starts with a page already open; a call before the first text would put a
        // blank page in front.
        if (page > 0) {
            writer.newPage();
        }
        // An empty text still takes up a page, which lets a caller test that blank pages keep
        // their place.
        if (!pageTexts[page].isEmpty()) {
            painter.drawText(QPointF(72, 100), pageTexts[page]);
        }
    }
}

// A word-processing archive holding one XML part (and its content types).
QString writePackage(const QString& folder, const QString& name, const QString& part, const QByteArray& xml) {
    // The parts lie in a folder of their own and the archive goes to another, so the recursive zip
    // can't take in its own output.
    const QString source = worksfixture::freshFolder(name + "-parts");
    worksfixture::write(source + "/" + part, xml);
    worksfixture::write(source + "/[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>");
    const QString archive = folder + "/" + name;
    EXPECT_EQ(worksfixture::zip(source, {"-q", "-r", archive, "."}), 0);
    return archive;
}

TEST(DocumentText, EachKindOfDocumentGivesItsText) {
    testsupport::TempHome home;
    const QString folder = worksfixture::freshFolder("call");

    const QString pdf = folder + "/offer.pdf";
    writePdf(pdf, {"Warranty lasts two years", "", "Price is 49 euros per seat"});
    // The blank second page must be counted: without it the price would move from index 2 to index
    // 1.
    const QStringList pdfPages = DocumentText::pages(pdf);
    ASSERT_EQ(pdfPages.size(), 3);
    EXPECT_EQ(pdfPages[0].simplified(), "Warranty lasts two years");
    EXPECT_EQ(pdfPages[1].simplified(), "");
    EXPECT_EQ(pdfPages[2].simplified(), "Price is 49 euros per seat");

    const QString docx = writePackage(folder, "terms.docx", "word/document.xml",
                                      R"(<?xml version="1.0" encoding="UTF-8"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:p><w:r><w:t>Terms of </w:t></w:r><w:r><w:t>sale</w:t></w:r></w:p>
<w:p><w:r><w:t>Line one</w:t><w:br/><w:t>line two</w:t><w:tab/><w:t>ğüş</w:t></w:r></w:p>
<w:p><w:r><w:instrText>PAGE</w:instrText><w:t>End</w:t></w:r></w:p>
</w:body></w:document>)");
    // Runs join with nothing between them ("Terms of " and "sale"), breaks and tabs become
    // characters, and the field instruction PAGE is left out.
    EXPECT_EQ(DocumentText::pages(docx), QStringList{QString::fromUtf8("Terms of sale\nLine one\nline two\tğüş\nEnd")});

    const QString odt = writePackage(folder, "notes.odt", "content.xml",
                                     R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:text>
<text:h>Agenda</text:h><text:p>First<text:s text:c="3"/>point<text:line-break/>second line</text:p>
</office:text></office:body></office:document-content>)");
    // The count of 3 on the space element gives three spaces between "First" and "point".
    EXPECT_EQ(DocumentText::pages(odt), QStringList{"Agenda\nFirst   point\nsecond line"});

    const QString rtf = folder + "/letter.rtf";
    worksfixture::write(rtf, R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times;}}\f0 Dear team,\par We start on Monday.\par})");
    const QStringList rtfPages = DocumentText::pages(rtf);
    ASSERT_EQ(rtfPages.size(), 1);
    // Simplifying turns the paragraph break into one space; the font table's "Times" must not show
    // up.
    EXPECT_EQ(rtfPages[0].simplified(), "Dear team, We start on Monday.");

    // Without a Word 97 file at hand: catdoc passes a file that is not one
    // through as text.
    const QString doc = folder + "/old.doc";
    worksfixture::write(doc, "Plain words in a doc\nsecond line\n");
    EXPECT_EQ(DocumentText::pages(doc), QStringList{"Plain words in a doc\nsecond line"});

    const QString html = folder + "/page.html";
    worksfixture::write(
        html, R"(<html><head><title>Not body</title><script src="http://127.0.0.1:9/x.js">var secret = 1;</script>
<style>p { color: red }</style></head><body><h1>Pricing</h1><p>Starter <b>plan</b><p>Team plan &amp; more<div>Unclosed</body>)");
    // Title, script and style are dropped, the bold tag doesn't split its line, and each unclosed
    // block still starts a new one.
    EXPECT_EQ(DocumentText::pages(html), QStringList{"Pricing\nStarter plan\nTeam plan & more\nUnclosed"});

    const QString text = folder + "/plain.md";
    // The byte FE is never valid in UTF-8, so the reader must fall back to a Turkish single-byte
    // encoding, where it is ş; Latin-1 would give þ.
    worksfixture::write(text, "Ba\xFEkan");
    EXPECT_EQ(DocumentText::pages(text), QStringList{QString::fromUtf8("Başkan")});
}

TEST(DocumentText, DocumentsThatDoNotOpenGiveNoText) {
    testsupport::TempHome home;
    const QString folder = worksfixture::freshFolder("broken");
    const QString notPdf = folder + "/scan.pdf";
    worksfixture::write(notPdf, "not a pdf at all");
    EXPECT_TRUE(DocumentText::pages(notPdf).isEmpty());

    const QString notZip = folder + "/terms.docx";
    worksfixture::write(notZip, "PK but not really");
    EXPECT_EQ(DocumentText::pages(notZip), QStringList{QString()});

    const QString binary = folder + "/photo.bin";
    // The length is passed because the data holds zero bytes; without it the array would end after
    // 8 of the 16.
    worksfixture::write(binary, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    EXPECT_EQ(DocumentText::pages(binary), QStringList{QString()});

    EXPECT_EQ(DocumentText::pages(folder + "/absent.doc"), QStringList{QString()});
}

// A PDF is read by what it holds: saved without its extension, with
// another one, or with bytes before its header; a file named as a PDF that
// holds none gives no text, never its bytes as text; a note that only
// mentions the header is read as the text it is named.
TEST(DocumentText, APdfIsReadByWhatItHoldsWhateverItsName) {
    testsupport::TempHome home;
    const QString folder = worksfixture::freshFolder("named");
    const QString made = folder + "/made.pdf";
    writePdf(made, {"Warranty lasts two years", "Price is 49 euros per seat"});
    QFile pdf(made);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    const QStringList expected{"Warranty lasts two years", "Price is 49 euros per seat"};
    // The last case puts the header 900 bytes into the file, so looking only at the first bytes
    // would miss it.
    for (const auto& [name, written] : QList<std::pair<QString, QByteArray>>{
             {"report", bytes}, {"slides.bin", bytes}, {"mailed.pdf", QByteArray(900, '\n') + bytes}}) {
        worksfixture::write(folder + "/" + name, written);
        QStringList pages = DocumentText::pages(folder + "/" + name);
        for (QString& page : pages) {
            page = page.simplified();
        }
        EXPECT_EQ(pages, expected) << qPrintable(name);
        EXPECT_TRUE(DocumentText::asPdf(folder + "/" + name).has_value()) << qPrintable(name);
    }

    const QString notes = folder + "/notes.pdf";
    worksfixture::write(notes, "Plain words under a PDF's name");
    // An empty list means the file was taken as a PDF but gave no pages, whereas nullopt leaves it
    // to the other readers.
    EXPECT_EQ(DocumentText::asPdf(notes), QStringList());
    EXPECT_TRUE(DocumentText::pages(notes).isEmpty());
    const QString empty = folder + "/empty.pdf";
    worksfixture::write(empty, {});
    EXPECT_TRUE(DocumentText::pages(empty).isEmpty());

    const QString about = folder + "/about.txt";
    // Here the header stands at offset 21, nearer the start than in the accepted file with 900
    // leading newlines, so its position alone can't decide.
    worksfixture::write(about, "Every PDF opens with %PDF- and a version.");
    EXPECT_EQ(DocumentText::asPdf(about), std::nullopt);
    EXPECT_EQ(DocumentText::pages(about), QStringList{"Every PDF opens with %PDF- and a version."});
}

}  // namespace
