// Deck reading on drops of files made in the test: what is refused and in
// which words, which PDF gives the pictures, PDFs alone and added, crafted
// PDFs, and a deck LibreOffice saved read end to end by the real program.

#include "Cuewell/talks/Deck.h"
#include "Cuewell/talks/LibreOffice.h"
#include "DeckFiles.h"
#include "SlidePdf.h"
#include "WorksFixture.h"
#include "support/EventLoop.h"
#include "support/HandMadePdf.h"
#include "support/LoopWatch.h"
#include "support/TempHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <iostream>

using namespace std::chrono_literals;

namespace {

// Turns byte counts into MiB for the printed figures and sets the bound on memory.
constexpr qint64 readingMib = 1024 * 1024;

// Files are written into a temporary folder, read through read() or adding(), and compared as a
// whole deck or as the words a user would see. Tests that must not convert anything hold a
// NoSandbox while they read.
class DeckReadingTest : public ::testing::Test {
protected:
    // Reads on the thread pool, as the app does.
    platform::Result<Deck, Deck::ReadTrouble> read(const QStringList& files) {
        // The list is captured by value, as the work runs on another thread while this one turns
        // the event loop. If the wait runs out the test has failed, but result() still blocks
        // until the reading ends.
        auto reading = QtConcurrent::run([files] { return Deck::read(files); });
        EXPECT_TRUE(testsupport::runUntil([&] { return reading.isFinished(); }, 240s));
        return reading.result();
    }

    // Works on a copy and gives back a new deck, so a test can compare the one before with the one
    // after.
    Deck adding(const Deck& deck, const QString& pdf) {
        auto adding = QtConcurrent::run([deck, pdf] { return deck.adding(pdf); });
        EXPECT_TRUE(testsupport::runUntil([&] { return adding.isFinished(); }, 240s));
        return adding.result();
    }

    // For files that ought to be read. A refusal fails the test with the user's words and gives an
    // empty deck, so the checks on the number of slides that follow stop there.
    Deck deck(const QStringList& files) {
        // The local variable has the method's name and hides it, hence this->.
        const auto read = this->read(files);
        EXPECT_TRUE(read.ok()) << (read.ok() ? "" : Deck::description(read.error()).toStdString());
        return read.ok() ? read.value() : Deck{};
    }

    // Turns either outcome into one string, so that a table can list what is said; "read" stands
    // for success.
    QString said(const QStringList& files) {
        const auto read = this->read(files);
        return read.ok() ? QStringLiteral("read") : Deck::description(read.error());
    }

    // The short default contents serve files whose name alone decides, such as Plan.key.
    QString file(const QString& name, const QByteArray& contents = "x") {
        const QString path = folder.filePath(name);
        worksfixture::write(path, contents);
        return path;
    }

    // A PDF of that many slides, each with a title and a dark box.
    QString slidesPdf(const QString& name, int count) {
        QList<slidepdf::Page> pages;
        for (int index = 0; index < count; ++index) {
            // Two lines of text and one box, set well apart, so a page gives three pieces.
            pages.append({{800, 450},
                          {{QStringLiteral("Slide %1 title").arg(index + 1), {60, 80}, 32},
                           {QStringLiteral("A point to make"), {60, 200}, 20}},
                          {QRectF(480, 180, 240, 180)}});
        }
        const QString path = folder.filePath(name);
        EXPECT_TRUE(slidepdf::write(path, pages));
        return path;
    }

    // Has the texts that slidesPdf draws on its first two pages, in frames that lie around them:
    // 0.075 is 60 / 800, and the title's y of 80 / 450 = 0.18 falls between 0.1 and 0.22. The
    // second slide has no second text and no notes.
    QString twoSlidePptx(const QString& name) {
        return deckfiles::pptx(folder.path(), name,
                               {{{{QStringLiteral("Slide 1 title"), {0.075, 0.1, 0.6, 0.12}},
                                  {QStringLiteral("A point to make"), {0.075, 0.38, 0.5, 0.1}}},
                                 QStringLiteral("Say hello first")},
                                {{{QStringLiteral("Slide 2 title"), {0.075, 0.1, 0.6, 0.12}}}}});
    }

    // No bubblewrap on the search path: nothing is converted.
    struct NoSandbox {
        // The old path is saved before the body replaces it. The environment belongs to the whole
        // process, so the reading on the pool thread sees the change too.
        NoSandbox() : saved(qgetenv("PATH")) { qputenv("PATH", "/nonexistent"); }
        // Restores the path when the object goes out of scope, even if an assertion ends the test
        // early.
        ~NoSandbox() { qputenv("PATH", saved); }
        QByteArray saved;
    };

    testsupport::TempHome home;
    QTemporaryDir folder;
};

TEST_F(DeckReadingTest, WhatIsRefusedSaysWhyInTheUsersWords) {
    const QString pptx = twoSlidePptx(QStringLiteral("Plan.pptx"));
    // A well-formed PDF with no page in it, unlike the next file, which starts like a PDF and has
    // nothing after that.
    const QString emptyPdf = file(QStringLiteral("Empty.pdf"), testsupport::handMadePdf({}));
    const QString broken = file(QStringLiteral("Broken.pdf"), "%PDF-1.4 and then nothing");
    const QString hidden = deckfiles::pptx(folder.path(), QStringLiteral("Hidden.pptx"), {});
    // The wording depends on the contents: a .pdf that does not start like one is told to be no
    // PDF inside, while one that does start so but cannot be used only "couldn't be read".
    const struct {
        const char* name;
        QStringList files;
        QString said;
    } cases[] = {
        {"a Keynote file refuses the whole drop",
         {pptx, file(QStringLiteral("Plan.key"))},
         "Keynote files can't be read. Ask whoever made it for a PowerPoint or PDF export, then drop that."},
        {"a Keynote file in capitals",
         {file(QStringLiteral("Talk.KEY"))},
         "Keynote files can't be read. Ask whoever made it for a PowerPoint or PDF export, then drop that."},
        {"an empty drop", {}, "The file couldn't be read."},
        {"a text file", {file(QStringLiteral("notes.txt"), "Some notes")}, "notes.txt couldn't be read."},
        {"a PDF without pages", {emptyPdf}, "Empty.pdf couldn't be read."},
        {"a PDF that does not open", {broken}, "Broken.pdf couldn't be read."},
        {"a text file named as a PDF",
         {file(QStringLiteral("notes.pdf"), "Some notes")},
         "notes.pdf isn't a PDF inside, so it couldn't be read."},
        {"an empty file named as a PDF",
         {file(QStringLiteral("blank.pdf"), {})},
         "blank.pdf isn't a PDF inside, so it couldn't be read."},
        {"a presentation without slides", {hidden}, "Hidden.pptx couldn't be read."},
        {"a presentation that is no archive",
         {file(QStringLiteral("Fake.pptx"), "PK no")},
         "Fake.pptx couldn't be read."},
    };
    // Has to be a named object that lives through the loop; a temporary would restore the path at
    // once.
    const NoSandbox offline;
    for (const auto& row : cases) {
        // Goes on after a wrong row, and the row's name tells which one it was.
        EXPECT_EQ(said(row.files), row.said) << row.name;
    }
}

TEST_F(DeckReadingTest, APresentationInCapitalsWithoutAnyPdfIsReadWithoutPictures) {
    const NoSandbox offline;
    // The text file beside the presentation is passed over: it neither refuses the drop nor
    // appears among the deck's files.
    const Deck read = deck({twoSlidePptx(QStringLiteral("Plan.PPTX")), file(QStringLiteral("readme.txt"))});
    EXPECT_EQ(read.name, "Plan");
    EXPECT_EQ(read.files, QStringList{folder.filePath(QStringLiteral("Plan.PPTX"))});
    ASSERT_EQ(read.slides.size(), 2);
    // The slide's text is that of its blocks, one to a line.
    EXPECT_EQ(read.slides[0].text(), "Slide 1 title\nA point to make");
    EXPECT_EQ(read.slides[0].notes, "Say hello first");
    EXPECT_EQ(read.pdf, std::nullopt);
    // Pieces are found on the pages of a PDF, so without one there are none, though texts and
    // notes are complete.
    EXPECT_TRUE(read.slides[0].pieces.isEmpty());
    EXPECT_TRUE(read.hasNotes());
}

TEST_F(DeckReadingTest, APdfOfAnotherPageCountIsPassedOverForTheOneBeside) {
    const NoSandbox offline;
    const QString pptx = twoSlidePptx(QStringLiteral("Plan.pptx"));
    // Three pages cannot belong to two slides, so this one must not be used although it was
    // dropped.
    const QString wrong = slidesPdf(QStringLiteral("Handout.pdf"), 3);
    // Not part of the drop; it is found because it lies beside Plan.pptx and shares its base name.
    const QString beside = slidesPdf(QStringLiteral("Plan.pdf"), 2);
    const Deck read = deck({wrong, pptx});
    // The presentation comes first whatever the order of the drop, then the PDF that was used; the
    // one passed over is not listed.
    EXPECT_EQ(read.files, (QStringList{pptx, beside}));
    EXPECT_EQ(read.pdf, beside);
    ASSERT_EQ(read.slides.size(), 2);
    // The paragraphs moved onto where the PDF draws them, and pieces found.
    const DeckBlock& title = read.slides[0].blocks[0];
    EXPECT_EQ(title.text, "Slide 1 title");
    EXPECT_EQ(title.box, QRectF(0.075, 0.1, 0.6, 0.12));
    EXPECT_NEAR(title.rect.left(), 60.0 / 800, 0.01);
    // The shape is 0.6 wide and the drawn words are narrower, so a width under 0.5 shows that the
    // rect came from the PDF.
    EXPECT_LT(title.rect.width(), 0.5);
    // The title, the point and the dark box.
    EXPECT_EQ(read.slides[0].pieces.size(), 3);
    EXPECT_EQ(read.slides[0].pieces[0].text, "Slide 1 title");
    EXPECT_EQ(read.slides[0].notes, "Say hello first");

    // Without the one beside, and nothing to convert with, no pictures.
    QFile::remove(beside);
    // Now the only PDF has the wrong number of pages, and it comes second in the drop this time.
    const Deck without = deck({pptx, wrong});
    EXPECT_EQ(without.files, QStringList{pptx});
    EXPECT_EQ(without.pdf, std::nullopt);
}

TEST_F(DeckReadingTest, APdfAloneGivesItsPagesAsSlides) {
    const QString pdf = slidesPdf(QStringLiteral("Talk.pdf"), 3);
    // With no presentation, the first PDF becomes the deck. The second is no PDF at all inside,
    // yet it causes no refusal.
    const Deck read = deck({pdf, file(QStringLiteral("Other.pdf"), "ignored")});
    EXPECT_EQ(read.name, "Talk");
    EXPECT_EQ(read.files, QStringList{pdf});
    EXPECT_EQ(read.pdf, pdf);
    ASSERT_EQ(read.slides.size(), 3);
    for (const DeckSlide& slide : read.slides) {
        // A page of a PDF has neither notes nor builds to offer, but pieces are found on it as
        // usual.
        EXPECT_EQ(slide.notes, QString());
        EXPECT_TRUE(slide.builds.isEmpty());
        EXPECT_FALSE(slide.pieces.isEmpty());
    }
    EXPECT_EQ(read.slides[2].text(), "Slide 3 title\nA point to make");
    EXPECT_FALSE(read.hasNotes());
}

// A PDF saved without its name's extension, or with another one, is read
// by what it holds: alone as the slides, beside a presentation as its
// pictures.
TEST_F(DeckReadingTest, APdfIsToldByWhatItHoldsWhateverItsName) {
    const NoSandbox offline;
    // Both names give the deck the name "Talk", with an ending or without.
    for (const QString& name : {QStringLiteral("Talk"), QStringLiteral("Talk.bin")}) {
        const QString pdf = slidesPdf(name, 3);
        // The text file comes first, so the reader has to look past it to find the PDF.
        const Deck read = deck({file(QStringLiteral("readme.txt"), "Some notes"), pdf});
        EXPECT_EQ(read.name, "Talk");
        EXPECT_EQ(read.pdf, pdf);
        ASSERT_EQ(read.slides.size(), 3);
        EXPECT_EQ(read.slides[2].text(), "Slide 3 title\nA point to make");
    }
    const QString pptx = twoSlidePptx(QStringLiteral("Plan.pptx"));
    // Has two pages like the presentation, so it fits and gives the pictures without an ending to
    // its name.
    const QString handout = slidesPdf(QStringLiteral("handout"), 2);
    const Deck pictured = deck({pptx, handout});
    EXPECT_EQ(pictured.files, (QStringList{pptx, handout}));
    EXPECT_EQ(pictured.pdf, handout);
}

TEST_F(DeckReadingTest, AddingAPdfTwiceListsItOnceAndFillsSlidesWithoutText) {
    const NoSandbox offline;
    // The first slide has notes but no shapes; the second has neither.
    const QString pptx = deckfiles::pptx(folder.path(), QStringLiteral("Pictures.pptx"),
                                         {{{}, QStringLiteral("Only a picture here")}, {}});
    const Deck read = deck({pptx});
    ASSERT_EQ(read.slides.size(), 2);
    EXPECT_TRUE(read.slides[0].blocks.isEmpty());
    const QString pdf = slidesPdf(QStringLiteral("Pictures handout.pdf"), 2);
    const Deck once = adding(read, pdf);
    const Deck twice = adding(once, pdf);
    EXPECT_EQ(twice.files, (QStringList{pptx, pdf}));
    // The whole deck is compared, so adding the same file again must not change slides, pieces or
    // names either.
    EXPECT_EQ(twice, once);
    // Having no text of its own, the slide takes that of the PDF's page, while its notes stay
    // those of the presentation.
    EXPECT_EQ(once.slides[0].text(), "Slide 1 title\nA point to make");
    EXPECT_EQ(once.slides[0].notes, "Only a picture here");
    // A PDF that does not fit leaves the deck as it was.
    const QString three = slidesPdf(QStringLiteral("Three.pdf"), 3);
    EXPECT_EQ(adding(read, three), read);
}

TEST_F(DeckReadingTest, CraftedPdfsReadOrAreRefusedWithinBoundsOfMemory) {
    // A page of 100,000 words on a thousand lines, far apart and far too
    // tall to draw at the width pieces are found at.
    QByteArray manyLines = "BT /F1 1 Tf 12 TL 0 12000 Td\n";
    for (int line = 0; line < 1'000; ++line) {
        manyLines += "(";
        for (int word = 0; word < 100; ++word) {
            manyLines += "w ";
        }
        manyLines += ") '\n";
    }
    manyLines += "ET\n";
    // A sound PDF to begin with; the two replacements below then spoil it.
    QByteArray damaged = testsupport::handMadePdf(
        {{QRectF(0, 0, 800, 450), std::nullopt, 0, testsupport::pdfText(60, 380, 30, QStringLiteral("Survives"))}});
    // Sends one entry of the cross-reference table to an offset beyond the end of this small file.
    damaged.replace("0000000009 00000 n", "0000099999 00000 n");
    // The offset of the table itself is now wrong too, so the page can only be found by going
    // through the file's objects.
    damaged.replace(damaged.mid(damaged.lastIndexOf("startxref")), "startxref\n12345678\n%%EOF\n");
    const struct {
        const char* name;
        QByteArray pdf;
        QString said;
        // What a row that is read should give: the number of blocks, and below whether pieces are
        // found. The thousand lines stop at the limit of 40 blocks, and the page one point wide
        // has neither text nor pieces.
        qsizetype blocks;
        bool pieces;
    } cases[] = {
        {"a page 1 point wide and 10,000 high", testsupport::handMadePdf({{QRectF(0, 0, 1, 10'000)}}), "read", 0,
         false},
        {"a crop box a million points wide",
         testsupport::handMadePdf(
             {{QRectF(0, 0, 1e6, 1e6), std::nullopt, 0, testsupport::pdfBox({1e5, 1e5, 3e5, 3e5}, 0)}}),
         "read", 0, true},
        {"100,000 words on a thousand lines",
         testsupport::handMadePdf({{QRectF(0, 0, 300, 12'100), std::nullopt, 0, manyLines}}), "read", 40, false},
        {"a damaged cross-reference", damaged, "read", 1, true},
        {"a file cut short", damaged.left(200), "Crafted.pdf couldn't be read.", 0, false},
    };
    for (const auto& row : cases) {
        // Each row overwrites the file of the one before, which is why a refusal always names
        // Crafted.pdf.
        const QString path = file(QStringLiteral("Crafted.pdf"), row.pdf);
        // VmHWM is the highest memory the process has held, so without the reset an earlier row's
        // peak would hide this row's growth.
        worksfixture::resetPeak();
        const qint64 before = worksfixture::statusBytes("VmHWM");
        const auto read = this->read({path});
        // Taken once the reading has ended, so it covers all that was held at any moment in
        // between.
        const qint64 grown = worksfixture::statusBytes("VmHWM") - before;
        std::cout << "[ figures  ] " << row.name << ": peak memory grew " << grown / readingMib << " MiB\n";
        EXPECT_LT(grown, 256 * readingMib) << row.name;
        EXPECT_EQ(read.ok() ? QStringLiteral("read") : Deck::description(read.error()), row.said) << row.name;
        // A refused file has no deck to look into, and its wording has just been checked.
        if (!read.ok()) {
            continue;
        }
        // The next line takes the first slide, so a wrong number has to end the test here.
        ASSERT_EQ(read->slides.size(), 1) << row.name;
        const DeckSlide& slide = read->slides[0];
        EXPECT_EQ(slide.blocks.size(), row.blocks) << row.name;
        for (const DeckBlock& block : slide.blocks) {
            // The limit on a block's length holds for these pages as well.
            EXPECT_LE(block.text.size(), 400) << row.name;
        }
        EXPECT_EQ(!slide.pieces.isEmpty(), row.pieces) << row.name;
    }
}

// The real thing: a deck LibreOffice Impress saved, dropped alone with a PDF
// that does not fit, converted by the real LibreOffice and read with its
// pictures and pieces.
TEST_F(DeckReadingTest, ADeckSavedByLibreOfficeIsConvertedAndReadWithPieces) {
    // Without LibreOffice the test fails rather than being skipped.
    ASSERT_TRUE(deckfiles::officeInstalled()) << "scripts/setup installs LibreOffice (libreoffice-impress-nogui)";
    const QString pptx = deckfiles::officePptx(
        folder.path(), QStringLiteral("Launch.pptx"),
        {{QStringLiteral("Welcome to the plan"),
          {QStringLiteral("Revenue doubled"), QStringLiteral("Costs held")},
          QStringLiteral("Say hello first")},
         {QStringLiteral("Next steps"), {QStringLiteral("Hire two engineers")}, QStringLiteral("Then the steps")}});
    ASSERT_FALSE(pptx.isEmpty());
    // Three pages for two slides: it does not fit, so the pictures have to come from a conversion.
    const QString wrong = slidesPdf(QStringLiteral("Handout.pdf"), 3);
    const Deck read = deck({pptx, wrong});
    ASSERT_EQ(read.slides.size(), 2);
    ASSERT_TRUE(read.pdf.has_value());
    const auto base = LibreOffice::folder();
    ASSERT_TRUE(base.ok());
    // The converted PDF lies in the app's own LibreOffice folder, not beside the presentation. The
    // added slash keeps a folder whose name merely begins the same from matching.
    EXPECT_TRUE(read.pdf->startsWith(*base + u'/')) << read.pdf->toStdString();
    EXPECT_EQ(read.files, (QStringList{pptx, *read.pdf}));
    EXPECT_EQ(read.slides[0].notes, "Say hello first");
    // The first slide has two points, and only then does officePptx write the click.
    ASSERT_EQ(read.slides[0].builds.size(), 1);
    // Title, points and the rectangle are pieces; the title's paragraph now
    // lies where LibreOffice drew it, inside its shape.
    EXPECT_GE(read.slides[0].pieces.size(), 3);
    EXPECT_EQ(read.slides[0].pieces[0].text, "Welcome to the plan");
    const DeckBlock& title = read.slides[0].blocks[0];
    // Allows 0.01 of the width and 0.02 of the height on each side, as the drawn line may reach
    // slightly past its shape.
    EXPECT_TRUE(title.box->adjusted(-0.01, -0.02, 0.01, 0.02).contains(title.rect));
    EXPECT_LT(title.rect.width(), title.box->width());
    // The click brings in the rectangle's piece.
    EXPECT_EQ(read.slides[0].steps().size(), 1);
    // A step without pieces would mean that the animated shape was not found again on the page.
    EXPECT_FALSE(read.slides[0].steps()[0].isEmpty());
}

TEST_F(DeckReadingTest, AFortySlideDeckIsReadEndToEndWithItsConversion) {
    ASSERT_TRUE(deckfiles::officeInstalled()) << "scripts/setup installs LibreOffice (libreoffice-impress-nogui)";
    QList<deckfiles::OfficeSlide> slides;
    for (int index = 0; index < 40; ++index) {
        slides.append({QStringLiteral("Part %1 of the plan").arg(index + 1),
                       {QStringLiteral("First point of part %1").arg(index + 1), QStringLiteral("Second point")},
                       QStringLiteral("Notes for part %1").arg(index + 1)});
    }
    // Made before the clock starts, so the time that LibreOffice takes to save the deck is not
    // part of the figure.
    const QString pptx = deckfiles::officePptx(folder.path(), QStringLiteral("Forty.pptx"), slides);
    ASSERT_FALSE(pptx.isEmpty());
    QElapsedTimer clock;
    clock.start();
    // Seconds of conversion and drawing, and the loop turns all along.
    testsupport::LoopWatch watch;
    const Deck read = deck({pptx});
    // read() turns the loop on this thread while the pool does the work; this fails if the work
    // held the loop up.
    EXPECT_TRUE(watch.keptTurning());
    // The time is only printed, since it depends on the machine; the one limit is the wait inside
    // read().
    std::cout << "[ figures  ] a 40-slide PPTX read end to end with its conversion: " << clock.elapsed() << " ms\n";
    ASSERT_EQ(read.slides.size(), 40);
    ASSERT_TRUE(read.pdf.has_value());
    for (const DeckSlide& slide : read.slides) {
        // Asks for fewer pieces than the three things drawn on each slide, so two that are found
        // as one do not fail it.
        EXPECT_GE(slide.pieces.size(), 2);
    }
    // Notes on the last slide show that the order held through all forty.
    EXPECT_EQ(read.slides[39].notes, "Notes for part 40");
}

}  // namespace
