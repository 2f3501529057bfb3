// The card branch of the deck-to-talk scenario as a user starts it: the real
// program on the test's own X server with a window manager, drawing with
// OpenGL, a deck of two slides, a folder of three documents, a zip archive
// and a broken one, and a local fake of Claude's API choosing among the documents.
// Another window covers the place of the pictures the whole time.

#include "DeckProgram.h"
#include "Desktop.h"
#include "HarnessFiles.h"
#include "HarnessProcess.h"
#include "WorksFixture.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/sse/ProviderStreams.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRasterWindow>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace deckcarddesktop {

// Whether a picture holds more than one colour.
bool drawn(const QImage& picture) {
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = 0; x < picture.width(); x += 3) {
            colours.insert(picture.pixel(x, y));
            if (colours.size() > 1) {
                return true;
            }
        }
    }
    return false;
}

// A plain window over the place of the pictures.
class Cover : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {}
};

class DeckCardOnDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(desktop.startWindowManager(), QString());
        deck = harnesstests::slidesPdf(folder.filePath(QStringLiteral("talk.pdf")),
                                       {QStringLiteral("Our plan"), QStringLiteral("The numbers")});
        documents = folder.filePath(QStringLiteral("documents"));
        QDir().mkpath(documents);
        harnesstests::writeFile(documents + QStringLiteral("/pricing.txt"), "Our prices: 40 a month per office.");
        harnesstests::writePdf(documents + QStringLiteral("/offer.pdf"),
                               {QStringLiteral("The offer, page one."), QStringLiteral("Page two of the offer.")});
        harnesstests::writeDocx(documents + QStringLiteral("/notes.docx"), {QStringLiteral("Meeting notes.")});
        worksfixture::archive(documents, QStringLiteral("a"), {{QStringLiteral("inside.txt"), "Packed words."}});
        harnesstests::writeFile(documents + QStringLiteral("/broken.zip"), "Not an archive at all.");
        pictures = folder.filePath(QStringLiteral("card"));
        QDir().mkpath(pictures);
        api.replyTo = [](const fakes::FakeSSEServer::Request&) {
            return fakes::FakeSSEServer::Reply{200, "text/event-stream", fakes::anthropicStream({QStringLiteral("1")})};
        };
        cover.setGeometry(40, 40, 800, 700);
        cover.show();
    }

    QImage picture(const QString& name) const { return QImage(QDir(pictures).filePath(name + QStringLiteral(".png"))); }

    walk::Desktop desktop;
    QTemporaryDir folder;
    QString deck;
    QString documents;
    QString pictures;
    fakes::FakeSSEServer api;
    Cover cover;
    harnesstests::DeckProgram run;
};

TEST_F(DeckCardOnDesktop, TheCardAndTheWorksArePicturedAndCheckedAgainstAFolder) {
    const harnesstests::LinkedClaude claude;
    ASSERT_TRUE(claude.written());
    const QByteArray settings = harnesstests::settingsFile();
    run.start(deck,
              {{QStringLiteral("CUEWELL_CARD"), pictures},
               {QStringLiteral("CUEWELL_FILES"), documents},
               {QStringLiteral("TAVRO_CLAUDE_BASE_URL"), api.url().toString()}},
              false);
    ASSERT_TRUE(run.ended(std::chrono::minutes(3))) << qPrintable(run.said);
    EXPECT_EQ(run.program.exitCode(), 0) << run.program.readAllStandardError().constData();
    const QStringList lines = run.printed();
    const qsizetype brief = lines.indexOf(QRegularExpression(QStringLiteral("^brief with Ferlo: .*")));
    ASSERT_GE(brief, 0) << qPrintable(run.said);
    ASSERT_GE(lines.size(), brief + 7) << qPrintable(run.said);
    // The first work holds the folder's three documents (the archive is
    // none); each work keeps its own brief, and no work gives back the
    // plain one.
    EXPECT_EQ(
        lines.mid(brief, 4),
        QStringList({QStringLiteral("brief with Ferlo: '', files 3"), QStringLiteral("with Harborstead: '', files 0"),
                     QStringLiteral("back: 'Close the pilot'"), QStringLiteral("none: 'plain'")}))
        << qPrintable(run.said);
    const QRegularExpression looked(QStringLiteral(R"(^looked in 3 for \d+\.\d s: \["[^"]+"\] $)"));
    EXPECT_TRUE(looked.match(lines[brief + 4]).hasMatch()) << qPrintable(lines[brief + 4]);
    const QRegularExpression around(QStringLiteral(R"(^on this computer, in 3: \["[^"/]+"\] $)"));
    EXPECT_TRUE(around.match(lines[brief + 5]).hasMatch()) << qPrintable(lines[brief + 5]);
    // The zip work is shown as its window shows it: the archive that
    // unpacks gives way to its document, the broken one stays listed.
    EXPECT_EQ(lines[brief + 6], QStringLiteral("from the zip: [\"broken.zip\", \"inside.txt\"]"))
        << qPrintable(run.said);
    QStringList read = lines.mid(brief + 7);
    read.sort();
    ASSERT_EQ(read.size(), 3) << qPrintable(run.said);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^read notes\.docx: \d+ characters, \d+$)")).match(read[0]).hasMatch())
        << qPrintable(read[0]);
    EXPECT_EQ(read[1], QStringLiteral("read offer.pdf: 2 pages, 42"));
    EXPECT_EQ(read[2], QStringLiteral("read pricing.txt: 34 characters, 34"));
    // The folder looks asked the AI.
    EXPECT_GE(api.requests().size(), 2);
    // The user's own settings are untouched.
    EXPECT_EQ(harnesstests::settingsFile(), settings);

    // The pictures are there at their views' sizes and drawn, though a
    // window covered them.
    const QList<std::pair<QString, QSize>> sizes{{QStringLiteral("work"), QSize(600, 600)},
                                                 {QStringLiteral("work-found"), QSize(600, 600)},
                                                 {QStringLiteral("work-zip"), QSize(600, 600)},
                                                 {QStringLiteral("row"), QSize(448, 52)}};
    for (const auto& [name, size] : sizes) {
        const QImage shot = picture(name);
        ASSERT_FALSE(shot.isNull()) << qPrintable(name);
        EXPECT_EQ(shot.size() / shot.devicePixelRatio(), size) << qPrintable(name);
        EXPECT_TRUE(drawn(shot)) << qPrintable(name);
        shot.save(testsupport::artefactPath(QStringLiteral("harness/card"), name));
    }
    const QImage card = picture(QStringLiteral("card"));
    ASSERT_FALSE(card.isNull());
    EXPECT_EQ(card.width(), 264);
    EXPECT_GT(card.height(), 32);
    EXPECT_TRUE(drawn(card));
    card.save(testsupport::artefactPath(QStringLiteral("harness/card"), QStringLiteral("card")));
}

TEST_F(DeckCardOnDesktop, WithoutAFolderTheCardIsPicturedAndNoWorkIsMade) {
    run.start(deck, {{QStringLiteral("CUEWELL_CARD"), pictures},
                     {QStringLiteral("CUEWELL_THEN"), documents + QStringLiteral("/pricing.txt")}});
    ASSERT_TRUE(run.ended()) << qPrintable(run.said);
    EXPECT_EQ(run.program.exitCode(), 0) << run.program.readAllStandardError().constData();
    const QStringList lines = run.printed();
    // The text became the script and a file of the call; the deck stays.
    EXPECT_TRUE(lines.contains(QStringLiteral("then pricing.txt: talk, text 34, files [\"pricing.txt\"]")))
        << qPrintable(run.said);
    EXPECT_FALSE(run.said.contains(QStringLiteral("brief with"))) << qPrintable(run.said);
    EXPECT_FALSE(picture(QStringLiteral("card")).isNull());
    EXPECT_FALSE(QFileInfo(QDir(pictures).filePath(QStringLiteral("work.png"))).exists());
}

}  // namespace deckcarddesktop
