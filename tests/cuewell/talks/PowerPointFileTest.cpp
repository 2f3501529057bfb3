// The PowerPoint reader on presentations zipped in the test from small XML
// parts, one for each case the reader must get right, on archives a
// stranger could craft, and on one that LibreOffice Impress saved.

#include "Cuewell/talks/PowerPointFile.h"
#include "Platform/places/Places.h"
#include "WorksFixture.h"
#include "support/TempHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace {

constexpr qint64 mib = 1024 * 1024;

// Each root element gets all three prefixes, because the fragments from the helpers below use a:,
// p: and r: without declaring them. The last declaration ends without a space, so whatever
// attribute is pasted after it must bring its own.
const QByteArray namespaces = R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
                              R"(xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main" )"
                              R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
// Only the common start of the relationship types. The kind is appended where a relationship is
// written: "slide", "slideLayout" or "notesSlide".
const QByteArray relationshipType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// A shape with an id, paragraphs and, where given, its offset and extent.
QByteArray shape(int id, const QStringList& paragraphs, const QByteArray& transform = {}) {
    // Text goes into the XML unescaped, so a paragraph must not contain & or <. An empty paragraph
    // becomes an a:p without a run. With no transform the shape properties stay empty, which is
    // how a shape without a frame is made.
    QByteArray body;
    for (const QString& paragraph : paragraphs) {
        body += "<a:p>" + (paragraph.isEmpty() ? QByteArray() : "<a:r><a:t>" + paragraph.toUtf8() + "</a:t></a:r>") +
                "</a:p>";
    }
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"" + QByteArray::number(id) + "\" name=\"Shape\"/><p:cNvSpPr/><p:nvPr/>" +
           "</p:nvSpPr><p:spPr>" + transform + "</p:spPr><p:txBody><a:bodyPr/>" + body + "</p:txBody></p:sp>";
}

// Takes the same units as the slide size in sldSz. On the default 1000 × 500 slide, at(250, 0,
// 500, 250) is the rectangle 0.25, 0, 0.5, 0.5 in slide units. Negative offsets are written as
// they are, for shapes that start left of the slide.
QByteArray at(qint64 x, qint64 y, qint64 cx, qint64 cy) {
    return "<a:xfrm><a:off x=\"" + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y) + "\"/><a:ext cx=\"" +
           QByteArray::number(cx) + "\" cy=\"" + QByteArray::number(cy) + "\"/></a:xfrm>";
}

// Has a frame but no text body, so as a build target it can give only a rectangle and an empty
// text.
QByteArray picture(int id, const QByteArray& transform) {
    return "<p:pic><p:nvPicPr><p:cNvPr id=\"" + QByteArray::number(id) +
           "\" name=\"Picture\"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:spPr>" + transform + "</p:spPr></p:pic>";
}

// An effect of a click step on a shape, with an optional paragraph range.
QByteArray effect(const char* presetClass, int shape, const QByteArray& range = {}) {
    // The animation inside is a fade with transition "in" whatever the class is. An "exit" or
    // "emph" effect therefore differs from an entrance in presetClass alone, and the tests that
    // expect no target from those two rest on that attribute.
    return QByteArray("<p:par><p:cTn presetID=\"10\" presetClass=\"") + presetClass +
           "\" nodeType=\"clickEffect\"><p:childTnLst><p:animEffect transition=\"in\" filter=\"fade\"><p:cBhvr>"
           "<p:cTn dur=\"500\"/><p:tgtEl><p:spTgt spid=\"" +
           QByteArray::number(shape) + "\">" + (range.isEmpty() ? QByteArray() : "<p:txEl>" + range + "</p:txEl>") +
           "</p:spTgt></p:tgtEl></p:cBhvr></p:animEffect></p:childTnLst></p:cTn></p:par>";
}

// The delay belongs to the outer of the two nested groups: "indefinite" makes the step wait for a
// click, while "0" makes it start by itself. The inner group starts with the outer one in both
// cases.
QByteArray step(const QByteArray& effects, const char* delay = "indefinite") {
    return QByteArray("<p:par><p:cTn fill=\"hold\"><p:stCondLst><p:cond delay=\"") + delay +
           "\"/></p:stCondLst><p:childTnLst><p:par><p:cTn fill=\"hold\"><p:stCondLst><p:cond delay=\"0\"/>"
           "</p:stCondLst><p:childTnLst>" +
           effects + "</p:childTnLst></p:cTn></p:par></p:childTnLst></p:cTn></p:par>";
}

// The steps become direct children of the main sequence, in the order they are joined, and that
// order is the order of the entries expected in builds.
QByteArray timing(const QByteArray& steps) {
    return "<p:timing><p:tnLst><p:par><p:cTn id=\"1\" dur=\"indefinite\" nodeType=\"tmRoot\"><p:childTnLst>"
           "<p:seq concurrent=\"1\" nextAc=\"seek\"><p:cTn id=\"2\" dur=\"indefinite\" nodeType=\"mainSeq\">"
           "<p:childTnLst>" +
           steps + "</p:childTnLst></p:cTn></p:seq></p:childTnLst></p:cTn></p:par></p:tnLst></p:timing>";
}

// One slide as raw XML for parts(). Every field may stay empty, so Slide{} is a slide with no
// shapes, timing or notes part. rootAttributes is pasted straight after the namespaces and so must
// begin with a space, as in ` show="0"`.
struct Slide {
    QByteArray shapes = {};
    QByteArray timing = {};
    QByteArray rootAttributes = {};
    // Shapes of the notes page, when it has one.
    QByteArray notes = {};
};

// The type of the placeholder is what tells the notes text from the slide image and the slide
// number, since the id and the name are the same for all of them. The text is not escaped here
// either.
QByteArray notesPlaceholder(const char* type, const QString& text) {
    return QByteArray("<p:sp><p:nvSpPr><p:cNvPr id=\"9\" name=\"Placeholder\"/><p:cNvSpPr/><p:nvPr><p:ph type=\"") +
           type + "\"/></p:nvPr></p:nvSpPr><p:txBody><a:p><a:r><a:t>" + text.toUtf8() +
           "</a:t></a:r></a:p></p:txBody></p:sp>";
}

// The parts of a presentation of the slides, in order; size is the sldSz
// element, left out when empty.
QList<std::pair<QString, QByteArray>> parts(const QList<Slide>& slides,
                                            const QByteArray& size = R"(<p:sldSz cx="1000" cy="500"/>)") {
    QByteArray ids;
    QByteArray relations;
    QList<std::pair<QString, QByteArray>> files;
    const auto add = [&files](const QByteArray& name, const QByteArray& contents) {
        files.append({QString::fromUtf8(name), contents});
    };
    // Part name, relationship id and slide id all follow from the index: the second slide is
    // slide2.xml, rId2 and id 257. SlidesComeInPresentationOrderWithTheSizeGiven searches for this
    // exact text, so a change of the numbering or the attribute order has to be made there too.
    for (qsizetype index = 0; index < slides.size(); ++index) {
        const QByteArray number = QByteArray::number(index + 1);
        ids += "<p:sldId id=\"" + QByteArray::number(256 + index) + "\" r:id=\"rId" + number + "\"/>";
        relations += "<Relationship Id=\"rId" + number + "\" Type=\"" + relationshipType +
                     "slide\" Target=\"slides/slide" + number + ".xml\"/>";
        const Slide& slide = slides[index];
        add("ppt/slides/slide" + number + ".xml", "<p:sld " + namespaces + slide.rootAttributes +
                                                      "><p:cSld><p:spTree>" + slide.shapes + "</p:spTree></p:cSld>" +
                                                      slide.timing + "</p:sld>");
        // A slide without notes gets no relationships part at all. Where there is one, the layout
        // comes before the notes and its target is not among the parts, so the reader has to pick
        // the notes by relationship type and cope with a target that is absent.
        if (!slide.notes.isEmpty()) {
            add("ppt/slides/_rels/slide" + number + ".xml.rels",
                R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                R"(<Relationship Id="rId1" Type=")" +
                    relationshipType + "slideLayout\" Target=\"../slideLayouts/slideLayout1.xml\"/>" +
                    "<Relationship Id=\"rId2\" Type=\"" + relationshipType +
                    "notesSlide\" Target=\"../notesSlides/notesSlide" + number + ".xml\"/></Relationships>");
            add("ppt/notesSlides/notesSlide" + number + ".xml",
                "<p:notes " + namespaces + "><p:cSld><p:spTree>" + slide.notes + "</p:spTree></p:cSld></p:notes>");
        }
    }
    // An empty size leaves the sldSz element out, and the reader then has to fall back on its own
    // default size.
    add("ppt/presentation.xml",
        "<p:presentation " + namespaces + "><p:sldIdLst>" + ids + "</p:sldIdLst>" + size + "</p:presentation>");
    add("ppt/_rels/presentation.xml.rels",
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" + relations +
            "</Relationships>");
    add("[Content_Types].xml", "<Types/>");
    return files;
}

class PowerPointFileTest : public ::testing::Test {
protected:
    // Zips the parts with Debian's zip into <name>.pptx.
    QString deck(const QString& name, const QList<std::pair<QString, QByteArray>>& files,
                 const QStringList& options = {"-q", "-r"}) {
        // The static QFile::rename does not overwrite, so a name can be used only once within a
        // test. A failed rename is recorded as a failure, but the path is returned all the same.
        const QString zipped = worksfixture::archive(folder.path(), name, files, options);
        const QString path = folder.filePath(name + ".pptx");
        EXPECT_TRUE(QFile::rename(zipped, path));
        return path;
    }

    // For decks that must be readable. A failure is recorded here and gives an empty list, so
    // callers assert the number of slides before they index into it.
    QList<DeckSlide> read(const QString& path) {
        const auto slides = PowerPointFile::slides(path);
        EXPECT_TRUE(slides.ok()) << path.toStdString();
        return slides.ok() ? slides.value() : QList<DeckSlide>();
    }

    // Gives none both when the deck was read and when the error is of another kind than
    // Deck::Trouble. A comparison with an expected trouble fails in either case instead of
    // throwing from std::get.
    static std::optional<Deck::Trouble> trouble(const QString& path) {
        const auto slides = PowerPointFile::slides(path);
        if (slides.ok() || !std::holds_alternative<Deck::Trouble>(slides.error())) {
            return std::nullopt;
        }
        return std::get<Deck::Trouble>(slides.error());
    }

    // What is left in the folder the reader's temporary folders are made in.
    static QStringList leftovers() {
        // When the base folder cannot be had, the answer is a list with one entry, so that a
        // comparison with the empty list fails and does not pass by accident. QDir::System also
        // lists broken links and special files.
        const auto base = platform::Places::privateTempBase();
        return base.ok() ? QDir(base.value()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                         : QStringList{"no temporary folder"};
    }

    // GoogleTest makes a new fixture for every test, so home and folder start fresh each time and
    // leftovers from one test cannot show up in another.
    testsupport::TempHome home;
    QTemporaryDir folder;
};

// The box is always spelled out because it tells two uses apart: a block of a slide carries the
// frame of its whole shape there, while a target of a build has none.
DeckBlock block(const QString& text, QRectF rect, std::optional<QRectF> box) {
    return DeckBlock{text, rect, box};
}

}  // namespace

// Three ways to fail give the same trouble: bytes that only begin like a zip archive, a file that
// does not exist, and a sound archive without a presentation. The trouble names the file without
// its folder.
TEST_F(PowerPointFileTest, WhatIsNotAZipArchiveIsUnreadableByName) {
    worksfixture::write(folder.filePath("Q3 plan.pptx"), "PK but not really a zip archive");
    EXPECT_EQ(trouble(folder.filePath("Q3 plan.pptx")), Deck::Trouble::unreadable("Q3 plan.pptx"));
    EXPECT_EQ(trouble(folder.filePath("absent.pptx")), Deck::Trouble::unreadable("absent.pptx"));
    // A zip archive without a presentation part.
    const QString other = deck("other", {{"word/document.xml", "<w:document/>"}});
    EXPECT_EQ(trouble(other), Deck::Trouble::unreadable("other.pptx"));
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(PowerPointFileTest, BlocksArePlacedInSlideUnits) {
    // Longer than the 600 characters the reader keeps of a block, so the expectation below shows
    // the cut.
    const QString long700 = QString(700, u'x');
    const QString path =
        deck("blocks", parts(
                           {
                               // Without sldSz the slide is 12192000 × 6858000: half the width is 0.5.
                               Slide{shape(2, {"Half"}, at(6096000, 0, 6096000, 3429000))},
                               Slide{shape(2, {"Hidden"}), {}, R"( show="0")"},
                               // A placeholder with empty shape properties covers the slide.
                               Slide{shape(2, {"Placeholder"}), {}, R"( show="1")"},
                               // Three paragraphs and an empty one: three bands of a third.
                               Slide{shape(2, {"One", "", "Two", "  Three  "}, at(0, 0, 6096000, 6858000))},
                               Slide{shape(2, {long700}, at(0, 0, 12192000, 6858000))},
                               // Past the right edge it is clipped; wholly outside it is gone.
                               Slide{shape(2, {"Clipped"}, at(9144000, 0, 6096000, 3429000)) +
                                     shape(3, {"Outside"}, at(13000000, 0, 100, 100))},
                           },
                           {}));
    // Six slides go in and five come out, because the one with show="0" is left out. From index 1
    // on, the results are therefore one place ahead of the list above: slides[1] is the
    // placeholder slide.
    const QList<DeckSlide> slides = read(path);
    ASSERT_EQ(slides.size(), 5);
    EXPECT_EQ(slides[0].blocks, (QList<DeckBlock>{block("Half", {0.5, 0, 0.5, 0.5}, QRectF(0.5, 0, 0.5, 0.5))}));
    EXPECT_EQ(slides[1].blocks, (QList<DeckBlock>{block("Placeholder", {0, 0, 1, 1}, QRectF(0, 0, 1, 1))}));
    // The frame of the shape with the paragraphs. Each band is a third of its height, counted over
    // the three paragraphs with text, and all three keep the whole frame as their box. The spaces
    // around "Three" are trimmed.
    const QRectF left(0, 0, 0.5, 1);
    EXPECT_EQ(slides[2].blocks, (QList<DeckBlock>{block("One", {0, 0, 0.5, 1.0 / 3}, left),
                                                  block("Two", {0, 1.0 / 3, 0.5, 1.0 / 3}, left),
                                                  block("Three", {0, 2.0 / 3, 0.5, 1.0 / 3}, left)}));
    ASSERT_EQ(slides[3].blocks.size(), 1);
    EXPECT_EQ(slides[3].blocks[0].text, QString(600, u'x'));
    // The offset 9144000 of 12192000 is 0.75 and the width is 0.5, which would end at 1.25.
    // Clipping at 1 leaves 0.25, in the block and in its box alike.
    EXPECT_EQ(slides[4].blocks, (QList<DeckBlock>{block("Clipped", {0.75, 0, 0.25, 0.5}, QRectF(0.75, 0, 0.25, 0.5))}));
    for (const DeckSlide& slide : slides) {
        EXPECT_TRUE(slide.pieces.isEmpty());
        EXPECT_TRUE(slide.builds.isEmpty());
        EXPECT_EQ(slide.notes, QString());
    }
}

TEST_F(PowerPointFileTest, SlidesComeInPresentationOrderWithTheSizeGiven) {
    // The presentation lists the second part first; a listed id without a
    // relationship is left out.
    QList<std::pair<QString, QByteArray>> files =
        parts({Slide{shape(2, {"First part"}, at(250, 0, 500, 250))}, Slide{shape(2, {"Second part"})}});
    for (auto& [name, contents] : files) {
        if (name == "ppt/presentation.xml") {
            // The replacement works only while parts() writes exactly the searched text; otherwise
            // nothing changes and the order expected below fails. Of the added ids, 300 names a
            // relationship that does not exist and 301 names none.
            contents.replace(R"(<p:sldId id="256" r:id="rId1"/><p:sldId id="257" r:id="rId2"/>)",
                             R"(<p:sldId id="257" r:id="rId2"/><p:sldId id="300" r:id="rId9"/><p:sldId id="301"/>)"
                             R"(<p:sldId id="256" r:id="rId1"/>)");
        }
    }
    const QList<DeckSlide> slides = read(deck("order", files));
    ASSERT_EQ(slides.size(), 2);
    EXPECT_EQ(slides[0].text(), "Second part");
    EXPECT_EQ(slides[1].blocks,
              (QList<DeckBlock>{block("First part", {0.25, 0, 0.5, 0.5}, QRectF(0.25, 0, 0.5, 0.5))}));
}

TEST_F(PowerPointFileTest, NotesComeOnlyFromTheBodyPlaceholder) {
    // Two body placeholders stand between the slide image and the slide number. Their texts are
    // joined with a newline in page order, and the texts of the other two are left out.
    const QByteArray notes = notesPlaceholder("sldImg", "Slide image") + notesPlaceholder("body", "Say hello") +
                             notesPlaceholder("sldNum", "7") + notesPlaceholder("body", "then wave");
    const QList<DeckSlide> slides = read(deck("notes", parts({Slide{shape(2, {"Hi"}), {}, {}, notes}, Slide{}})));
    ASSERT_EQ(slides.size(), 2);
    EXPECT_EQ(slides[0].notes, "Say hello\nthen wave");
    EXPECT_EQ(slides[1].notes, QString());
    EXPECT_TRUE(slides[1].blocks.isEmpty());
}

// LibreOffice Impress saves notes as a plain text box of the notes page.
TEST_F(PowerPointFileTest, NotesOfAPageWithoutABodyPlaceholderAreItsPlainTextBoxes) {
    // No placeholder here is of type body, so the plain shapes count. The one with an empty
    // paragraph must not add a trailing newline to the notes.
    const QByteArray boxes = notesPlaceholder("sldImg", "Slide image") + shape(3, {"Say hello", "then wave"}) +
                             notesPlaceholder("sldNum", "7") + shape(4, {""});
    // The plain box comes first on the page, yet a body placeholder anywhere on it takes
    // precedence and the box is ignored.
    const QByteArray both = shape(3, {"Stray box"}) + notesPlaceholder("body", "The notes");
    const QList<DeckSlide> slides = read(deck("boxes", parts({Slide{{}, {}, {}, boxes}, Slide{{}, {}, {}, both}})));
    ASSERT_EQ(slides.size(), 2);
    EXPECT_EQ(slides[0].notes, "Say hello\nthen wave");
    EXPECT_EQ(slides[1].notes, "The notes");
}

TEST_F(PowerPointFileTest, ClickBuilds) {
    const QByteArray shapes = shape(4, {"Point one", "Point two", "Point three"}, at(100, 50, 500, 250)) +
                              picture(5, at(0, 250, 1000, 250)) + shape(6, {"Title"}, at(0, 0, 1000, 50));
    // Six steps, of which five wait for a click, so five entries are expected. Paragraph ranges
    // count from 0 and include both ends; a bound of 0.9 counts as 0, which makes the two ranges
    // of the second step the same target.
    const QByteArray steps =
        // A step that starts by itself adds no entry.
        step(effect("entr", 6), "0") +
        // Paragraphs 0 and 1 of shape 4, twice: one target.
        step(effect("entr", 4, R"(<p:pRg st="0" en="1"/>)") + effect("entr", 4, R"(<p:pRg st="0.9" en="1"/>)")) +
        // Only a fade out: an empty entry.
        step(effect("exit", 4)) +
        // A picture: no text, its frame; an unknown shape is left out.
        step(effect("entr", 5) + effect("entr", 77)) +
        // A range past the paragraphs, and a bound beyond 64 bits, which
        // makes the range absent: the whole shape's text.
        step(effect("entr", 4, R"(<p:pRg st="2" en="9000000000"/>)") +
             effect("entr", 6, R"(<p:pRg st="1e300" en="2"/>)")) +
        step(effect("emph", 4) + "<p:par/>");
    const QList<DeckSlide> slides = read(deck("builds", parts({Slide{shapes, timing(steps)}})));
    ASSERT_EQ(slides.size(), 1);
    // The frame of shape 4 on the 1000 × 500 slide: 100 / 1000, 50 / 500, 500 / 1000 and 250 /
    // 500. A target that covers only some paragraphs still gets this whole frame, not a band of
    // it.
    const QRectF points(0.1, 0.1, 0.5, 0.5);
    // Steps that bring nothing in, such as the fade out and the emphasis, keep an empty entry. The
    // position in the list thus stays the number of the click, counted from 0.
    EXPECT_EQ(slides[0].builds,
              (QList<QList<DeckBlock>>{
                  {block("Point one\nPoint two", points, std::nullopt)},
                  {},
                  {block(QString(), {0, 0.5, 1, 0.5}, std::nullopt)},
                  {block("Point three", points, std::nullopt), block("Title", {0, 0, 1, 0.1}, std::nullopt)},
                  {},
              }));
}

TEST_F(PowerPointFileTest, ABuildTargetIsNotClippedAndMissingFramesCountAsNothing) {
    // The wide shape runs from -500 to 1500 on a slide 1000 wide, so its target is -0.5 with a
    // width of 2. The shape without a frame gives a rectangle of zeros as a target, whereas as a
    // block it would cover the whole slide.
    const QByteArray shapes = shape(4, {"Wide"}, at(-500, 0, 2000, 500)) + shape(5, {"Frameless"});
    const QList<DeckSlide> slides =
        read(deck("unclipped", parts({Slide{shapes, timing(step(effect("entr", 4) + effect("entr", 5)))}})));
    ASSERT_EQ(slides.size(), 1);
    EXPECT_EQ(slides[0].builds, (QList<QList<DeckBlock>>{{block("Wide", {-0.5, 0, 2, 1}, std::nullopt),
                                                          block("Frameless", {0, 0, 0, 0}, std::nullopt)}}));
    // The same shape as a block is clipped to the slide, which shows that clipping applies to
    // blocks and not to build targets.
    EXPECT_EQ(slides[0].blocks[0].rect, QRectF(0, 0, 1, 1));
}

TEST_F(PowerPointFileTest, NumbersAreReadWhole) {
    // " 5" and "5px" are no numbers: the offset counts as 0 and the extent
    // as the slide's own; "inf" is missing as well.
    const QList<DeckSlide> slides = read(deck(
        "numbers",
        parts({Slide{R"(<p:sp><p:nvSpPr><p:cNvPr id="2" name="s"/></p:nvSpPr><p:spPr><a:xfrm><a:off x=" 500" y="250"/>)"
                     R"(<a:ext cx="5px" cy="inf"/></a:xfrm></p:spPr><p:txBody><a:p><a:r><a:t>Odd</a:t></a:r></a:p>)"
                     R"(</p:txBody></p:sp>)"}})));
    ASSERT_EQ(slides.size(), 1);
    EXPECT_EQ(slides[0].blocks, (QList<DeckBlock>{block("Odd", {0, 0.5, 1, 0.5}, QRectF(0, 0.5, 1, 0.5))}));
}

TEST_F(PowerPointFileTest, ABombPartIsUnreadableWithoutBeingUnpacked) {
    const QString path = deck("bomb", parts({Slide{shape(2, {"Hi"})}}));
    // Only the size the archive declares is raised, to one byte over the limit for a single part;
    // the slide itself stays tiny. The refusal must therefore come from the declared size.
    worksfixture::claimSize(path, "ppt/slides/slide1.xml", PowerPointFile::partLimit + 1);
    EXPECT_EQ(trouble(path), Deck::Trouble::unreadable("bomb.pptx"));
    const QString total = deck("total", parts({Slide{shape(2, {"Hi"})}, Slide{}, Slide{}, Slide{}, Slide{}}));
    for (int slide = 1; slide <= 5; ++slide) {
        // Five parts of a fifth of the total limit plus one byte each add up to more than the
        // limit, even when the division rounds down.
        worksfixture::claimSize(total, "ppt/slides/slide" + QByteArray::number(slide) + ".xml",
                                PowerPointFile::partsLimit / 5 + 1);
    }
    EXPECT_EQ(trouble(total), Deck::Trouble::unreadable("total.pptx"));
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(PowerPointFileTest, AnEncryptedPartReturnsAtOnce) {
    const QString path = deck("locked", parts({Slide{shape(2, {"Secret plan"})}}), {"-q", "-r", "-P", "password"});
    // The time limit catches a reader that hangs on the encrypted part, for example waiting for a
    // password that nobody types. It is wide enough for a slow machine.
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(trouble(path), Deck::Trouble::unreadable("locked.pptx"));
    EXPECT_LT(clock.elapsed(), 20'000);
    EXPECT_EQ(leftovers(), QStringList());
}

// Archives a stranger could craft, written by the works tests' script.
class CraftedDeckTest : public PowerPointFileTest {
protected:
    // The file is named after the kind, and that name comes back in the expected trouble, as in
    // "pptx-lying.pptx". The script is also given the outside folder, so that its archives can
    // refer to files there.
    QString crafted(const char* kind) {
        const QString path = inputs.filePath(QString::fromLatin1(kind) + ".pptx");
        QProcess python;
        python.start("/usr/bin/python3", {QStringLiteral(TAVRO_CRAFTED_DOCUMENTS), kind, path, outside});
        EXPECT_TRUE(python.waitForFinished(120'000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return path;
    }

    // Reads on the thread pool, as the app does, and looks at the bytes
    // below the home while it runs.
    platform::Result<QList<DeckSlide>, PowerPointFile::Trouble> watched(const QString& path) {
        // The path is captured by value, so the lambda holds its own copy while it runs on another
        // thread. The highest byte count seen ends up in peakDisk, which the tests read
        // afterwards.
        return worksfixture::watchedRun([path] { return PowerPointFile::slides(path); }, home.path(), peakDisk);
    }

    // A fatal failure here keeps the test body from running, so no test goes on without a usable
    // folder for its archives.
    void SetUp() override {
        ASSERT_TRUE(inputs.isValid());
        worksfixture::write(outside + "/private.txt", secret);
    }

    // Outside the home, so what is written below the home is the reader's.
    QTemporaryDir inputs;
    // Initialised from inputs, and members are initialised in the order they are declared, so
    // inputs has to stay above this line.
    QString outside = inputs.filePath("outside");
    QByteArray secret = "the user's private words";
    qint64 peakDisk = 0;
};

TEST_F(CraftedDeckTest, APartThatInflatesPastWhatItDeclaresFillsNeitherDiskNorMemory) {
    const QString path = crafted("pptx-lying");
    // The order matters: take the resident size, reset the peak, then read. Without the reset the
    // high-water mark could still hold the peak of something that ran earlier in the process.
    const qint64 resident = worksfixture::statusBytes("VmRSS");
    worksfixture::resetPeak();
    const auto slides = watched(path);
    const qint64 peak = worksfixture::statusBytes("VmHWM") - resident;
    // Must be fatal, because the next line takes the error out of the result, which is there only
    // when reading failed.
    ASSERT_FALSE(slides.ok());
    EXPECT_EQ(std::get<Deck::Trouble>(slides.error()), Deck::Trouble::unreadable("pptx-lying.pptx"));
    // Memory and disk are both bounded, since a reader could keep one low by spilling the inflated
    // part into the other.
    EXPECT_LT(peak, 64 * mib) << "peak resident memory above the start";
    EXPECT_LE(peakDisk, 64 * mib) << "bytes below the home";
    EXPECT_EQ(leftovers(), QStringList());
    // The peak can come out below zero when memory was given back after the first measurement, so
    // the printed figure stops at 0.
    std::cout << "[ figures  ] lying part: memory " << std::max<qint64>(peak, 0) / mib << " MiB, disk "
              << peakDisk / mib << " MiB\n";
}

TEST_F(CraftedDeckTest, LinkedPartsAreNeverReadOrMade) {
    const QString path = crafted("pptx-links");
    const auto slides = watched(path);
    ASSERT_TRUE(slides.ok());
    // The slide part is a link out: the slide is left out, and nothing of
    // the linked file reaches a slide.
    EXPECT_EQ(slides.value(), QList<DeckSlide>());
    // Checks the unpacking itself: even a link that nobody follows must not be left below the
    // home.
    EXPECT_EQ(worksfixture::linksBelow(home.path()), 0);
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(CraftedDeckTest, ANotesPartThatLinksToADeviceGivesNoNotes) {
    // The slide itself is real; its notes part links to /dev/zero.
    QList<std::pair<QString, QByteArray>> files =
        parts({Slide{shape(2, {"Real"}), {}, {}, notesPlaceholder("body", "x")}});
    // Only the notes part goes; the slide's relationship to it stays. The link added below under
    // the same name is therefore what the reader finds when it looks for the notes.
    files.removeIf([](const auto& file) { return file.first.startsWith("ppt/notesSlides/"); });
    const QString path = deck("device", files);
    // Appends two links to the finished deck. In a zip entry marked as made on Unix, the upper 16
    // bits of external_attr hold the file mode, and 0o120777 is a symbolic link whose contents are
    // its target. slide9.xml is not listed in the presentation, so it must not become a slide.
    ASSERT_EQ(
        worksfixture::python(QStringLiteral("import zipfile\n"
                                            "z = zipfile.ZipFile('%1', 'a')\n"
                                            "for name, target in (('ppt/notesSlides/notesSlide1.xml', '/dev/zero'),"
                                            " ('ppt/slides/slide9.xml', '%2')):\n"
                                            "    link = zipfile.ZipInfo(name)\n"
                                            "    link.create_system = 3\n"
                                            "    link.external_attr = 0o120777 << 16\n"
                                            "    z.writestr(link, target)\n"
                                            "z.close()\n")
                                 .arg(path, outside + "/private.txt")),
        0);
    // /dev/zero never ends, so a reader that followed the link would not come back or would fill
    // up memory. The notes must be empty and the slide must still be read.
    const auto slides = watched(path);
    ASSERT_TRUE(slides.ok());
    ASSERT_EQ(slides.value().size(), 1);
    EXPECT_EQ(slides.value()[0].text(), "Real");
    EXPECT_EQ(slides.value()[0].notes, QString());
    EXPECT_EQ(worksfixture::linksBelow(home.path()), 0);
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(CraftedDeckTest, ASlideNestedTwoHundredThousandElementsDeepIsRead) {
    // A reader that called itself once per element would need a stack frame for each level and
    // could overflow the stack. Text at the bottom must arrive from both the slide and its notes.
    const auto slides = watched(crafted("pptx-nested"));
    ASSERT_TRUE(slides.ok());
    ASSERT_EQ(slides.value().size(), 1);
    EXPECT_EQ(slides.value()[0].text(), "deep");
    EXPECT_EQ(slides.value()[0].notes, "down");
}

// The real thing: a deck LibreOffice Impress saved as PPTX.
TEST_F(PowerPointFileTest, ADeckSavedByLibreOfficeImpress) {
    if (!QFileInfo(QStringLiteral("/usr/bin/soffice")).isExecutable()) {
        GTEST_SKIP() << "LibreOffice is not installed (/usr/bin/soffice): the deck it saves is not read here";
    }
    // A flat OpenDocument presentation, a single XML file, so no archive has to be built for the
    // input. The first page has one entrance on click, aimed at point1, and that is the one build
    // expected below; the second page has no animation.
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
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.presentation">
 <office:body><office:presentation>
  <draw:page draw:name="One">
   <draw:frame svg:x="2cm" svg:y="2cm" svg:width="20cm" svg:height="3cm" draw:id="title1" xml:id="title1">
    <draw:text-box><text:p>Welcome to the plan</text:p></draw:text-box>
   </draw:frame>
   <draw:frame svg:x="2cm" svg:y="8cm" svg:width="20cm" svg:height="3cm" draw:id="point1" xml:id="point1">
    <draw:text-box><text:p>Revenue doubled</text:p></draw:text-box>
   </draw:frame>
   <anim:par presentation:node-type="timing-root">
    <anim:seq presentation:node-type="main-sequence">
     <anim:par smil:begin="next">
      <anim:par smil:begin="0s">
       <anim:par smil:begin="0s" smil:fill="hold" presentation:node-type="on-click"
        presentation:preset-class="entrance" presentation:preset-id="ooo-entrance-appear">
        <anim:set smil:begin="0s" smil:dur="0.001s" smil:fill="hold" smil:targetElement="point1"
         smil:attributeName="visibility" smil:to="visible"/>
       </anim:par>
      </anim:par>
     </anim:par>
    </anim:seq>
   </anim:par>
   <presentation:notes>
    <draw:frame presentation:class="notes" svg:x="2cm" svg:y="14cm" svg:width="17cm" svg:height="10cm">
     <draw:text-box><text:p>Say hello first</text:p></draw:text-box>
    </draw:frame>
   </presentation:notes>
  </draw:page>
  <draw:page draw:name="Two">
   <draw:frame svg:x="2cm" svg:y="2cm" svg:width="20cm" svg:height="3cm">
    <draw:text-box><text:p>Next steps</text:p></draw:text-box>
   </draw:frame>
   <presentation:notes>
    <draw:frame presentation:class="notes" svg:x="2cm" svg:y="14cm" svg:width="17cm" svg:height="10cm">
     <draw:text-box><text:p>Then the steps</text:p></draw:text-box>
    </draw:frame>
   </presentation:notes>
  </draw:page>
 </office:presentation></office:body>
</office:document>
)";
    worksfixture::write(folder.filePath("talk.fodp"), flat);
    QProcess office;
    office.setWorkingDirectory(folder.path());
    // The profile of its own in the test folder keeps the conversion apart from the user's
    // settings and from a LibreOffice that is already running, which could otherwise take over the
    // request. The output keeps the base name of the input, hence talk.pptx.
    office.start("/usr/bin/soffice", {"-env:UserInstallation=file://" + folder.filePath("profile"), "--headless",
                                      "--convert-to", "pptx", "--outdir", folder.path(), folder.filePath("talk.fodp")});
    ASSERT_TRUE(office.waitForFinished(180'000));
    ASSERT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();
    const QList<DeckSlide> slides = read(folder.filePath("talk.pptx"));
    ASSERT_EQ(slides.size(), 2);
    EXPECT_EQ(slides[0].text(), "Welcome to the plan\nRevenue doubled");
    EXPECT_EQ(slides[0].notes, "Say hello first");
    // Both sizes are asserted before the entry is indexed. One entry with one target means that
    // only the animated box is a target, not the title on the same page.
    ASSERT_EQ(slides[0].builds.size(), 1);
    ASSERT_EQ(slides[0].builds[0].size(), 1);
    EXPECT_EQ(slides[0].builds[0][0].text, "Revenue doubled");
    EXPECT_EQ(slides[1].text(), "Next steps");
    EXPECT_EQ(slides[1].notes, "Then the steps");
    EXPECT_TRUE(slides[1].builds.isEmpty());
}
