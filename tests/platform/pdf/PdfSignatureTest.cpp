// A PDF told by what the file holds, on real files in a temporary folder:
// named without the extension or with another one, with bytes before its
// header, and the files named as PDFs that hold none, which the reader
// refuses with its reason.

#include "Platform/pdf/PdfSignature.h"
#include "Platform/pdf/PdfDocument.h"
#include "support/HandMadePdf.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using platform::PdfDocument;
using platform::PdfSignature;
using Content = platform::PdfSignature::Content;

namespace {

class PdfSignatureTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }

    // A small valid document whose single word lets a test check that the text was read and not
    // just that the file opened.
    static QByteArray pdf() {
        return testsupport::handMadePdf({{.content = testsupport::pdfText(72, 500, 24, QStringLiteral("Quarterly"))}});
    }

    QTemporaryDir folder;
};

TEST_F(PdfSignatureTest, APdfIsToldByItsHeaderWhateverItsName) {
    // The header's fixed part, %PDF-, is five bytes long. With searched at 1024 this gives 1019
    // bytes of junk, and the header fills bytes 1020 to 1024.
    const QByteArray junk(PdfSignature::searched - 5, 'j');
    struct Case {
        const char* name;
        QByteArray bytes;
        Content content;
    };
    const QList<Case> cases{
        {"deck.pdf", pdf(), Content::pdf},
        {"report", pdf(), Content::pdf},
        {"slides.bin", pdf(), Content::pdf},
        {"Report.PDF", pdf(), Content::pdf},
        // Bytes before the header, as a mail gateway adds: the header ends
        // on the 1024th byte.
        {"mailed.pdf", junk + pdf(), Content::pdf},
        // One byte later the header is cut by the 1024th byte: no PDF, as
        // for PDF readers.
        {"late.pdf", junk + 'j' + pdf(), Content::other},
        {"notes.pdf", "These are notes, not a PDF.\n", Content::other},
        {"notes.txt", "These are notes.\n", Content::other},
        {"empty.pdf", {}, Content::empty},
        {"empty", {}, Content::empty},
    };
    for (const Case& each : cases) {
        const QString path = write(QString::fromLatin1(each.name), each.bytes);
        EXPECT_EQ(PdfSignature::of(path), each.content) << each.name;
        // For a file that can be read, isPdf() must follow the content alone: notes.pdf is no PDF
        // although its name says so, and report is one without an extension.
        EXPECT_EQ(PdfSignature::isPdf(path), each.content == Content::pdf) << each.name;
    }
}

TEST_F(PdfSignatureTest, OnlyAFileThatCannotBeReadIsJudgedByItsName) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.pdf")));
    const QString pipe = folder.filePath(QStringLiteral("pipe.pdf"));
    // Opening a named pipe for reading normally blocks until a writer appears, and this one never
    // gets a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString locked = write(QStringLiteral("locked.pdf"), pdf());
    // Takes away the owner's read permission, so the file exists and holds a PDF but cannot be
    // opened for reading by an ordinary user.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    struct Case {
        const char* name;
        bool pdf;
    };
    // None of these yields bytes, so of() answers unread and isPdf() falls back on the extension.
    // That is why gone.pdf counts as a PDF while gone, equally absent, does not.
    const QList<Case> cases{{"gone.pdf", true}, {"gone", false}, {"folder.pdf", true}, {"pipe.pdf", true}};
    for (const Case& each : cases) {
        const QString path = folder.filePath(QString::fromLatin1(each.name));
        QElapsedTimer took;
        // Started afresh for each row, so the time limit applies to one path and not to the sum.
        took.start();
        EXPECT_EQ(PdfSignature::of(path), Content::unread) << each.name;
        EXPECT_EQ(PdfSignature::isPdf(path), each.pdf) << each.name;
        // A named pipe with no writer is not waited on.
        EXPECT_LT(took.elapsed(), 5'000) << each.name;
    }
    // Root reads files whatever their permission bits say, so the locked file would not be
    // unreadable there.
    if (::geteuid() != 0) {
        EXPECT_EQ(PdfSignature::of(locked), Content::unread);
        EXPECT_TRUE(PdfSignature::isPdf(locked));
    }
    // Opening must also return at once on the pipe, with an error that names the path.
    const auto opened = PdfDocument::open(pipe);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().message, pipe + QStringLiteral(" cannot be read"));
}

TEST_F(PdfSignatureTest, TheReaderOpensAPdfByItsBytesAndRefusesWhatHoldsNoneWithItsReason) {
    // In the last of the three, 1000 newlines put the end of the header at byte 1005, still inside
    // the searched 1024.
    for (const QString& path : {write(QStringLiteral("report"), pdf()), write(QStringLiteral("slides.bin"), pdf()),
                                write(QStringLiteral("mailed.pdf"), QByteArray(1000, '\n') + pdf())}) {
        const auto document = PdfDocument::open(path);
        ASSERT_TRUE(document.ok()) << qPrintable(path);
        ASSERT_EQ(document->pageCount(), 1);
        EXPECT_EQ(document->page(0)->text().simplified(), QStringLiteral("Quarterly")) << qPrintable(path);
    }
    // The content is written in PDF object syntax but has no header, and the header is what
    // decides.
    const QString notes = write(QStringLiteral("notes.pdf"), "1 0 obj << /Type /Catalog >> endobj\n");
    const auto text = PdfDocument::open(notes);
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error().message, notes + QStringLiteral(" is not a PDF: no PDF header in its first 1024 bytes"));
    const QString empty = write(QStringLiteral("empty.pdf"), {});
    const auto nothing = PdfDocument::open(empty);
    ASSERT_FALSE(nothing.ok());
    // An empty file gets a reason of its own instead of the one about the missing header.
    EXPECT_EQ(nothing.error().message, empty + QStringLiteral(" is empty"));
}

TEST(PdfSignature, TheHeaderIsLookedForInTheFirst1024BytesOnly) {
    const QByteArray header("%PDF-1.7");
    EXPECT_TRUE(PdfSignature::in(header));
    // Only the five bytes of %PDF- must lie within the limit: 1019 + 5 = 1024. The version number
    // after them may lie beyond it. With one more space the hyphen becomes byte 1025 and the
    // header no longer counts.
    EXPECT_TRUE(PdfSignature::in(QByteArray(1019, ' ') + header));
    EXPECT_FALSE(PdfSignature::in(QByteArray(1020, ' ') + header));
    // The hyphen is part of the header, so these four bytes are not enough.
    EXPECT_FALSE(PdfSignature::in("%PDF"));
    EXPECT_FALSE(PdfSignature::in({}));
}

}  // namespace
