// The rules of the flow editor's slide heads, line rows and rehearsal line,
// the rows' edits through a real flow run, and the wrapping layout of the
// pieces.

#include "Cuewell/talks/views/AloudLook.h"
#include "Cuewell/talks/views/FlowLook.h"
#include "Cuewell/talks/views/FlowRows.h"
#include "Cuewell/talks/views/Flowing.h"
#include "Cuewell/talks/views/LineLooks.h"
#include "FlowRunFixture.h"

#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/settings/views/Look.h"
#include "HelvaneUI/foundation/ControlLooks.h"
#include "HelvaneUI/foundation/HexColor.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace flowfixture;

namespace {

// Checks plain functions against tables of expected values, then drives FlowRows over a real run.
// The tests on the fixture call edit() first, which opens a run over the given beats and puts the
// rows on it. An edit made through the rows is then read back from three places: the row or head
// maps, the run's beats, and, once the test clock passes the save delay, the show's stored flow.
// Lines, pieces and slides are counted from zero throughout. The rows work on a run that the
// fixture holds, so they are taken off it before it goes.
class LineRowsTest : public FlowRunFixture {
protected:
    void TearDown() override {
        // This comes before the base teardown, so the rows no longer point at the run while the
        // fixture clears up.
        rows.setRun(nullptr);
        FlowRunFixture::TearDown();
    }
    // Opens a run over the lines with the rows on it.
    void edit(const QList<Beat>& beats) {
        talk(beats);
        open();
        // Must follow open(), because the rows are handed the bare pointer that run holds at this
        // moment. Ownership stays with run.
        rows.setRun(run.get());
    }
    // Reads the list under "shown" or "missing" in the row's map and keeps each chip's name, in
    // the row's order. A key the map lacks also gives an empty list, so a misspelt key looks like
    // a row without chips.
    QStringList chips(const char* key, int i) const {
        QStringList names;
        for (const QVariant& chip : rows.row(i).value(QString::fromLatin1(key)).toList()) {
            names.append(chip.toMap().value(u"name"_s).toString());
        }
        return names;
    }

    FlowRows rows;
};

}  // namespace

// The editor's and the deck card's fills and rims are white at their
// opacities.
TEST(FlowLookColours, WhiteAtEachOpacity) {
    // The opacity is compared with a tolerance because QColor keeps alpha as a 16-bit integer, so
    // 0.09 does not come back exactly. A key missing from a look's map gives a default QColor,
    // whose red is 0, and fails here too.
    const auto white = [](const QColor& colour, double opacity) {
        return colour.red() == 255 && colour.green() == 255 && colour.blue() == 255 &&
               std::abs(colour.alphaF() - opacity) < 1e-3;
    };
    const QVariantMap current = FlowLook::card(true);
    const QVariantMap other = FlowLook::card(false);
    EXPECT_TRUE(white(current.value("fill").value<QColor>(), 0.09));
    EXPECT_TRUE(white(current.value("stroke").value<QColor>(), 0.2));
    EXPECT_TRUE(white(other.value("fill").value<QColor>(), 0.035));
    // A card that is not current has a rim of fully transparent white: the colour channels still
    // have to be 255.
    EXPECT_TRUE(white(other.value("stroke").value<QColor>(), 0.0));
    EXPECT_TRUE(white(FlowLook::chip(true).value("fill").value<QColor>(), 0.13));
    EXPECT_TRUE(white(FlowLook::chip(false).value("fill").value<QColor>(), 0.06));
    EXPECT_TRUE(white(FlowLook::makeAgainFill(), 0.12));
    EXPECT_TRUE(white(FlowLook::deckChipFill(), 0.18));
    EXPECT_TRUE(white(FlowLook::sourceFill(true), 0.18));
    EXPECT_TRUE(white(FlowLook::sourceFill(false), 0.09));
    EXPECT_TRUE(white(FlowLook::previewRim(), 0.14));
    EXPECT_DOUBLE_EQ(ControlLooks::ringOpacity(), 0.6);
}

TEST(LineLooks, EntryAndHowLabels) {
    // A beat with no entry stored reads the same as one that stores fade, and below, one with no
    // way stored reads as rise.
    const std::pair<std::optional<Beat::Enter>, const char*> entries[] = {{Beat::Enter::push, "Slide over"},
                                                                          {Beat::Enter::zoom, "Zoom through"},
                                                                          {Beat::Enter::fade, "Fade"},
                                                                          {std::nullopt, "Fade"}};
    for (const auto& [enter, label] : entries) {
        EXPECT_EQ(linelooks::entryLabel(enter), QString::fromUtf8(label));
    }
    // The order matters as well as the words: FlowRows::setEntry takes a position in this list, so
    // 1 means "Slide over" and stores push.
    EXPECT_EQ(linelooks::entryItems(), (QStringList{u"Fade"_s, u"Slide over"_s, u"Zoom through"_s}));
    EXPECT_EQ(linelooks::comesIn(std::nullopt), u"Comes in: Fade"_s);
    const std::pair<std::optional<Beat::How>, const char*> hows[] = {{Beat::How::rise, "Rise"},
                                                                     {Beat::How::grow, "Grow"},
                                                                     {Beat::How::wipe, "Wipe"},
                                                                     {Beat::How::up, "Up"},
                                                                     {std::nullopt, "Rise"}};
    for (const auto& [how, label] : hows) {
        EXPECT_EQ(linelooks::howLabel(how), QString::fromUtf8(label));
    }
    // FlowRows::setHow takes a position in this list in the same way, so 2 means "Wipe".
    EXPECT_EQ(linelooks::howItems(), (QStringList{u"Rise"_s, u"Grow"_s, u"Wipe"_s, u"Up"_s}));
    EXPECT_EQ(linelooks::howTitle(std::nullopt), u"How: Rise"_s);
    EXPECT_EQ(linelooks::slideTitle(2), u"Slide 3"_s);
}

TEST(LineLooks, WordsTakeTheSaidThenTheVoiceColour) {
    const QColor said = hexColor(Prompter::saidColor, 1);
    const QColor voice = hexColor(Prompter::voiceColor, 1);
    const QColor text = Look::text();
    // The arguments are the word count, the end of the said words and the end of the voice's
    // words, both ends exclusive. With 6, 2 and 4, words 0 and 1 are said, 2 and 3 take the voice
    // colour, and 4 and 5 keep the text colour.
    EXPECT_EQ(linelooks::wordColours(6, 2, 4), (QList<QColor>{said, said, voice, voice, text, text}));
    EXPECT_EQ(linelooks::wordColours(4, 3, 3), (QList<QColor>{said, said, said, text}));
    // A voice end that lies behind the said end colours nothing and takes no said word back: 3 and
    // 1 give the same colours as 3 and 3.
    EXPECT_EQ(linelooks::wordColours(4, 3, 1), (QList<QColor>{said, said, said, text}));
    // The ends may exceed the word count; with no words there are no colours.
    EXPECT_TRUE(linelooks::wordColours(0, 2, 4).isEmpty());
    // Words are escaped, so a word that looks like markup stays a word.
    const QString styled = AloudLook::wordsOf({u"<b>one"_s, u"two"_s}, 1, 1);
    EXPECT_TRUE(styled.contains(u"&lt;b&gt;one"_s)) << styled.toStdString();
    EXPECT_TRUE(styled.contains(said.name())) << styled.toStdString();
    EXPECT_TRUE(AloudLook::wordsOf({}, 0, 0).isEmpty());
}

TEST(LineLooks, MeterBarsAndTime) {
    struct Case {
        double level;
        QList<double> heights;
        double opacity;
    };
    // The heights fit 4 + 11 × level × share, with shares of 0.6, 0.9, 1, 0.8 and 0.5 from the
    // first bar to the last. At level 0.5 the first bar is 4 + 11 × 0.5 × 0.6 = 7.3. The level
    // 0.08 is still drawn dim, at 0.35.
    const Case cases[] = {
        {0, {4, 4, 4, 4, 4}, 0.35},
        {1, {10.6, 13.9, 15, 12.8, 9.5}, 1},
        {0.08, {4.528, 4.792, 4.88, 4.704, 4.44}, 0.35},
        {0.5, {7.3, 8.95, 9.5, 8.4, 6.75}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const QList<double> heights = linelooks::barHeights(c.level);
        // Stops the test on a wrong size, since the loop below indexes five bars.
        ASSERT_EQ(heights.size(), 5);
        for (int bar = 0; bar < 5; ++bar) {
            EXPECT_NEAR(heights[bar], c.heights[bar], 1e-9) << bar;
        }
        EXPECT_DOUBLE_EQ(linelooks::barOpacity(c.level), c.opacity);
    }
    // Minutes are not carried into hours, so 3600 seconds read "60:00", while seconds are padded
    // to two digits.
    const std::pair<int, const char*> times[] = {{0, "0:00"}, {61, "1:01"}, {3600, "60:00"}, {599, "9:59"}};
    for (const auto& [seconds, text] : times) {
        EXPECT_EQ(linelooks::clock(seconds), QString::fromLatin1(text));
    }
}

TEST(LineLooks, WhatARowShows) {
    const QList<Beat> beats = {beatLine(0, u"a"_s), beatLine(0, u"b"_s, {1, 7, 0}), beatLine(0, u"c"_s, {2}),
                               beatLine(1, u"d"_s, {0, 1}), beatLine(1, u"e"_s)};
    // Here at is the run's current line, i the line the row is for, pieces the number of pieces on
    // its slide, and first whether it is its slide's first line.
    struct Case {
        const char* name;
        int at;
        int i;
        int pieces;
        bool first;
        QList<int> shown;
        QList<int> missing;
        bool bringInDisabled;
        bool howAndBig;
    };
    const Case cases[] = {
        {"no pieces", 1, 1, 0, false, {}, {}, false, true},
        {"an entry past the pieces is no chip", 1, 1, 3, false, {1, 0}, {2}, true, true},
        {"one of three brought in", 2, 2, 3, false, {2}, {0, 1}, false, true},
        {"not current", 0, 2, 3, false, {2}, {0, 1}, false, false},
        {"first of its slide", 3, 3, 2, true, {0, 1}, {}, true, false},
        {"nothing brought in", 4, 4, 2, false, {}, {0, 1}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const linelooks::Row row = linelooks::row(beats, c.at, c.i, c.pieces, c.first);
        EXPECT_EQ(row.current, c.at == c.i);
        EXPECT_EQ(row.pieces, c.pieces > 0);
        EXPECT_EQ(row.shown, c.shown);
        EXPECT_EQ(row.missing, c.missing);
        EXPECT_EQ(row.howAndBig, c.howAndBig);
        // For a slide without pieces the table's bringInDisabled value is only a filler and is not
        // compared.
        if (c.pieces > 0) {
            EXPECT_EQ(row.bringInDisabled, c.bringInDisabled);
        }
    }
}

// Every slide keeps at least one line: a line can be removed while another
// line of the talk, anywhere, shows its slide.
TEST(LineLooks, TheOnlyLineOfASlideCannotBeRemoved) {
    const QList<Beat> beats = {beatLine(0, u"a"_s), beatLine(0, u"b"_s), beatLine(1, u"c"_s),
                               beatLine(2, u"d"_s), beatLine(0, u"e"_s), beatLine(2, u"f"_s)};
    const bool removable[] = {true, true, false, true, true, true};
    for (int i = 0; i < beats.size(); ++i) {
        EXPECT_EQ(linelooks::row(beats, i, i, 0, false).removable, removable[i]) << "line " << i;
    }
    EXPECT_FALSE(linelooks::row({beatLine(0, u"alone"_s)}, 0, 0, 0, true).removable);
}

// The press switches between true and no value, so an unset flag has one stored form. A false that
// is already there counts as off and becomes true.
TEST(LineLooks, BigMomentNeverStoresFalse) {
    std::optional<bool> big;
    QList<std::optional<bool>> pressed;
    for (int press = 0; press < 3; ++press) {
        big = linelooks::pressedBig(big);
        pressed.append(big);
    }
    EXPECT_EQ(pressed, (QList<std::optional<bool>>{true, std::nullopt, true}));
    EXPECT_EQ(linelooks::pressedBig(false), std::optional<bool>(true));
}

TEST(FlowingRows, PlacesChildrenInWrappingRows) {
    struct Case {
        const char* name;
        double width;
        QList<QSizeF> children;
        QList<QPointF> places;
        QSizeF size;
    };
    // The gap is 5 both across and down. In the first case two children take 40 + 5 + 40 = 85, and
    // a third would need 130 of the 100, so it starts a row at 22 + 5 = 27 and the height is 27 +
    // 22 = 49. A child wider than the row gets a row to itself without widening the result, and a
    // row is as high as its tallest child.
    const Case cases[] = {
        {"three that wrap", 100, {{40, 22}, {40, 22}, {40, 22}}, {{0, 0}, {45, 0}, {0, 27}}, {100, 49}},
        {"too wide alone", 100, {{150, 22}}, {{0, 0}}, {100, 22}},
        {"too wide between", 100, {{30, 10}, {150, 22}, {30, 12}}, {{0, 0}, {0, 15}, {0, 42}}, {100, 54}},
        {"rows top-aligned", 100, {{40, 10}, {40, 30}, {40, 5}}, {{0, 0}, {45, 0}, {0, 35}}, {100, 40}},
        {"none", 100, {}, {}, {100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Flowing::Rows rows = Flowing::rows(c.width, c.children, 5);
        EXPECT_EQ(rows.places, c.places);
        EXPECT_EQ(rows.size, c.size);
    }
}

TEST_F(LineRowsTest, HeadsNameTheSlideAndOfferTheEntryFromTheSecondSlide) {
    edit({beatLine(2, u"Hello"_s), beatLine(2, u"More"_s), beatLine(1, u"Back"_s, {}, Beat::Enter::zoom),
          beatLine(0, u"Then"_s)});
    const QVariantMap first = rows.head(0);
    EXPECT_EQ(first.value(u"title"_s).toString(), u"Slide 3"_s);
    // The talk's first head has no entry menu, even though its slide is not slide 0: what counts
    // is the place in the talk.
    EXPECT_FALSE(first.value(u"menu"_s).toBool());
    EXPECT_EQ(rows.head(2).value(u"entry"_s).toString(), u"Comes in: Zoom through"_s);
    EXPECT_TRUE(rows.head(2).value(u"menu"_s).toBool());
    EXPECT_EQ(rows.head(3).value(u"entry"_s).toString(), u"Comes in: Fade"_s);
    // Taken before the edit, so that the later check shows the edit raised it.
    const int before = rows.revision();
    rows.setEntry(3, 1);
    EXPECT_EQ(run->beats()[3].enter, Beat::Enter::push);
    EXPECT_EQ(rows.head(3).value(u"entry"_s).toString(), u"Comes in: Slide over"_s);
    EXPECT_GT(rows.revision(), before);
    // Setting an entry also makes that line the run's current one.
    EXPECT_EQ(run->at(), 3);
    // The head of a line just taken out, which the editor's list still draws
    // while it lets the row go, has every value a head reads, and no head.
    const QVariantMap gone = rows.head(4);
    // QVariantMap returns its keys sorted, so this compares which keys there are, whatever order
    // they were put in.
    EXPECT_EQ(gone.keys(), first.keys());
    EXPECT_FALSE(gone.value(u"first"_s).toBool());
}

TEST_F(LineRowsTest, APieceMovesFromTheLineItCameWithToTheChosenLine) {
    edit({beatLine(0, u"One"_s), beatLine(0, u"Two"_s, {1}), beatLine(0, u"Three"_s), beatLine(0, u"Four"_s, {2})});
    EXPECT_EQ(chips("shown", 1), (QStringList{u"Chart"_s}));
    EXPECT_EQ(chips("shown", 3), (QStringList{u"Note"_s}));
    EXPECT_TRUE(chips("missing", 3).contains(u"Chart"_s));
    rows.bringIn(1, 3);
    EXPECT_TRUE(chips("shown", 1).isEmpty());
    EXPECT_EQ(chips("shown", 3), (QStringList{u"Note"_s, u"Chart"_s}));
    rows.leaveOnSlide(2, 3);
    EXPECT_EQ(chips("shown", 3), (QStringList{u"Chart"_s}));
}

TEST_F(LineRowsTest, BigMomentPressedThreeTimes) {
    edit({beatLine(0, u"One"_s), beatLine(0, u"Two"_s, {1})});
    // The line has to be current first, because a row offers how and the big moment only then.
    rows.select(1);
    EXPECT_TRUE(rows.row(1).value(u"howAndBig"_s).toBool());
    QList<std::optional<bool>> stored;
    for (int press = 0; press < 3; ++press) {
        rows.pressBig(1);
        stored.append(run->beats()[1].big);
    }
    EXPECT_EQ(stored, (QList<std::optional<bool>>{true, std::nullopt, true}));
    rows.setHow(1, 2);
    EXPECT_EQ(run->beats()[1].how, Beat::How::wipe);
    EXPECT_EQ(rows.row(1).value(u"how"_s).toString(), u"How: Wipe"_s);
}

TEST_F(LineRowsTest, TypingDuringARehearsalPausesItAndTheSameTextChangesNothing) {
    edit({beatLine(0, u"One two three"_s), beatLine(0, u"Four five"_s)});
    rehearse();
    rows.write(0, u"One two three"_s);
    EXPECT_TRUE(run->aloud()) << "the same text stops nothing";
    // Twice the save delay, so a save that the unchanged text had wrongly set going would have run
    // by now.
    clock.advance(FlowRun::saveAfter * 2);
    EXPECT_EQ(show->flow()->beats[0].say, u"One two three"_s);
    rows.write(1, u"Four five six"_s);
    EXPECT_FALSE(run->aloud());
    EXPECT_EQ(run->beats()[1].say, u"Four five six"_s);
    EXPECT_EQ(rows.row(1).value(u"say"_s).toString(), u"Four five six"_s);
    // The run has the new text at once, but the stored flow gets it only after the save delay.
    clock.advance(FlowRun::saveAfter);
    EXPECT_EQ(show->flow()->beats[1].say, u"Four five six"_s);
    // An index past the lines reads empty and takes no text.
    EXPECT_EQ(rows.row(9).value(u"say"_s).toString(), QString());
    rows.write(9, u"lost"_s);
    EXPECT_EQ(run->beats().size(), 2);
}

TEST_F(LineRowsTest, ATapMovesARunningRehearsalOrShowsTheLine) {
    edit({beatLine(0, u"One two"_s), beatLine(0, u"Three four"_s), beatLine(1, u"Five six"_s)});
    run->play();
    ASSERT_TRUE(run->playing());
    rows.select(1);
    EXPECT_FALSE(run->playing());
    EXPECT_EQ(run->at(), 1);
    EXPECT_EQ(run->from(), 1);
    rehearse();
    // Kept to show that the tap moves the same reader on to the new line's words rather than
    // starting another rehearsal.
    Aloud* reader = run->aloud();
    rows.select(2);
    EXPECT_EQ(run->aloud(), reader) << "the rehearsal goes on";
    EXPECT_EQ(run->from(), 2);
    EXPECT_EQ(reader->tokens(), (QStringList{u"Five"_s, u"six"_s}));
}

// A line added or taken out from the keyboard names the line whose text the
// keyboard goes on in, the one the run shows then, until that row takes it;
// from the mouse it names none.
TEST_F(LineRowsTest, ALineAddedOrRemovedFromTheKeyboardNamesWhereTypingGoesOn) {
    struct Case {
        const char* name;
        std::function<void(FlowRows&)> press;
        int typingLine;
    };
    const std::vector<Case> cases = {
        {"+ from the keyboard", [](FlowRows& rows) { rows.addAfter(1, true); }, 2},
        {"+ with the mouse", [](FlowRows& rows) { rows.addAfter(1); }, -1},
        {"bin from the keyboard, the slide's next line takes over", [](FlowRows& rows) { rows.remove(0, true); }, 0},
        {"bin from the keyboard, the slide's line before takes over", [](FlowRows& rows) { rows.remove(1, true); }, 0},
        {"bin with the mouse", [](FlowRows& rows) { rows.remove(1); }, -1},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        edit({beatLine(0, u"Good morning"_s), beatLine(0, u"The plan"_s), beatLine(1, u"The chart"_s)});
        ASSERT_EQ(rows.typingLine(), -1);
        item.press(rows);
        EXPECT_EQ(rows.typingLine(), item.typingLine);
        EXPECT_TRUE(rows.typingLine() < 0 || rows.typingLine() == run->at());
        // Plays the part of the row that takes the keyboard; the name is given up once it has been
        // used.
        rows.typingTaken();
        EXPECT_EQ(rows.typingLine(), -1);
        // Each case opens its own run, and the rows have to let go of this one before reset()
        // destroys it.
        rows.setRun(nullptr);
        run.reset();
    }
}
