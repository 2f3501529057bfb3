/*
 * Plays moves through SlideKeys against a recording desktop and a fake clock, and checks how many
 * presses go out, when, and into which window. A test hands over a deck with start() and moves
 * with go(); the presses come only as the fake clock advances, so the fixture's go() runs it on
 * five seconds before reading the result. Counts arrive through the pressed callback, which a test
 * must set itself for told to fill.
 */
#include "Cuewell/talks/SlideKeys.h"
#include "Cuewell/talks/Deck.h"
#include "RecordingDesktop.h"
#include "cuewell/prompter/LoggedLines.h"
#include "support/FakeClock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Slides with pieces "A", "B", "C", "D" and the given click builds, each a
// list of piece names.
Deck keysDeck(const QList<QStringList>& buildsOfSlides) {
    Deck deck;
    for (const QStringList& builds : buildsOfSlides) {
        DeckSlide slide;
        // The order fixes the indices go() takes: builds name pieces by letter, so {2} asks for
        // "C".
        for (const QString& name : {u"A"_s, u"B"_s, u"C"_s, u"D"_s}) {
            slide.pieces.append(DeckBlock{name, QRectF(0.1, 0.1, 0.2, 0.2), std::nullopt});
        }
        for (const QString& build : builds) {
            QList<DeckBlock> brought;
            for (const QChar piece : build) {
                brought.append(DeckBlock{QString(piece), {}, std::nullopt});
            }
            slide.builds.append(brought);
        }
        deck.slides.append(slide);
    }
    return deck;
}

// The desktop is declared before the keys built on it. The destructor's body runs before the
// members go, so the log leaves its file while the folder still exists.
struct KeysFixture {
    KeysFixture() { AppLog::useFile(folder.filePath(u"app.log"_s)); }
    ~KeysFixture() {
        AppLog::flush();
        AppLog::useFile({});
    }

    QStringList logged() const { return promptertests::loggedLines(folder.filePath(u"app.log"_s), u"slides: "_s); }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    RecordingDesktop desktop;
    SlideKeys keys{desktop};
    QList<int> told;

    // Goes to the slide and gives the presses counted.
    int go(int slide, QSet<int> pieces) {
        told.clear();
        keys.go(slide, pieces);
        clock.advance(std::chrono::seconds(5));
        // 0 stands for a reported 0 and for no report alike; told itself tells them apart.
        return told.isEmpty() ? 0 : told.first();
    }
};

}  // namespace

TEST(SlideKeys, CountsThePressesEachBeatNeeds) {
    KeysFixture fixture;
    fixture.keys.pressed = [&](int count) { fixture.told.append(count); };
    // Slide 0: builds "B" then "C"; slide 1: none; slide 2: none; slide 3:
    // builds "A", "D"; slide 4: builds "B"; slide 5: two builds.
    const Deck deck = keysDeck({{u"B"_s, u"C"_s}, {}, {}, {u"A"_s, u"D"_s}, {u"B"_s}, {u"A"_s, u"B"_s}});
    fixture.keys.start(deck);
    EXPECT_EQ(fixture.keys.left(), 2);

    struct Step {
        const char* name;
        int slide;
        QSet<int> pieces;
        int presses;
        int slideAfter;
        int leftAfter;
    };
    // The steps share one SlideKeys, each starting where the last one ended. A press goes to every
    // build still hidden on the way and to every change of slide. The last step starts on slide 3
    // with "D" hidden: 1 for "D", 1 onto slide 4, then 1 for its "B" and 1 onto slide 5, in all 4.
    const QList<Step> steps{
        {"the second build of the first slide", 0, {2}, 2, 0, 0},
        {"pieces already shown", 0, {1, 2}, 0, 0, 0},
        {"the next slide, without builds", 1, {0}, 1, 1, 0},
        {"a piece no build brings", 2, {1}, 1, 2, 0},
        {"a slide of builds, wanting the first", 3, {0}, 2, 3, 1},
        {"an earlier slide", 1, {0, 1}, 0, 3, 1},
        {"past the hidden build, over a slide of one build, to one of two", 5, {}, 1 + 1 + 2, 5, 2},
    };
    int sent = 0;
    for (const Step& step : steps) {
        EXPECT_EQ(fixture.go(step.slide, step.pieces), step.presses) << step.name;
        EXPECT_EQ(fixture.keys.slide(), step.slideAfter) << step.name;
        EXPECT_EQ(fixture.keys.left(), step.leftAfter) << step.name;
        sent += step.presses;
        EXPECT_EQ(fixture.desktop.presses.size(), sent) << step.name;
    }
    // Seven moves log the target once, not once a batch.
    EXPECT_EQ(fixture.logged(), QStringList{u"slides: next goes to Slides, allowed"_s});
}

TEST(SlideKeys, FromAHiddenBuildToTheFourthSlideIsSixPresses) {
    KeysFixture fixture;
    fixture.keys.pressed = [&](int count) { fixture.told.append(count); };
    // 1 for "A", 2 changes onto slide 2, 2 for "B" and "C" and 1 onto slide 3 make 6. Piece 3 is
    // "D", which no build brings, so the last slide's 3 builds stay hidden.
    fixture.keys.start(keysDeck({{u"A"_s}, {}, {u"B"_s, u"C"_s}, {u"A"_s, u"B"_s, u"C"_s}}));
    EXPECT_EQ(fixture.go(3, {3}), 6);
    EXPECT_EQ(fixture.keys.left(), 3);
    EXPECT_EQ(fixture.desktop.presses.size(), 6);
}

TEST(SlideKeys, FivePressesAreSentNinetyMillisecondsApart) {
    KeysFixture fixture;
    fixture.keys.start(keysDeck({{}, {}, {}, {}, {}, {}}));
    fixture.desktop.started = std::chrono::duration_cast<std::chrono::milliseconds>(platform::Clock::shared().uptime());
    fixture.keys.go(5, {});
    EXPECT_TRUE(fixture.desktop.presses.isEmpty()) << "the presses come from the event loop";
    // Runs what is already due without moving the time: the first press has no delay.
    fixture.clock.advance(std::chrono::milliseconds(0));
    EXPECT_EQ(fixture.desktop.presses.size(), 1);
    fixture.clock.advance(std::chrono::milliseconds(359));
    EXPECT_EQ(fixture.desktop.presses.size(), 4);
    fixture.clock.advance(std::chrono::milliseconds(1));
    using std::chrono::milliseconds;
    EXPECT_EQ(fixture.desktop.presses, (QList<milliseconds>{milliseconds(0), milliseconds(90), milliseconds(180),
                                                            milliseconds(270), milliseconds(360)}));
}

TEST(SlideKeys, PressesGoOnlyIntoTheWindowActiveAtTheStart) {
    KeysFixture fixture;
    fixture.keys.pressed = [&](int count) { fixture.told.append(count); };
    fixture.keys.start(keysDeck({{}, {}, {}, {}, {}, {}, {}}));
    fixture.keys.go(3, {});
    // Of three presses due at 0, 90 and 180 ms, two are out by now; the third will find another
    // window active.
    fixture.clock.advance(std::chrono::milliseconds(100));
    EXPECT_EQ(fixture.desktop.presses.size(), 2);
    // The speaker switches to a chat window mid-batch.
    fixture.desktop.active = 9;
    fixture.clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(fixture.desktop.presses.size(), 2);
    // Back in the slides, later batches go on.
    fixture.desktop.active = 7;
    // One press, not two: the dropped one was counted too, so the keys already take slide 3 as
    // reached.
    EXPECT_EQ(fixture.go(4, {}), 1);
    EXPECT_EQ(fixture.desktop.presses.size(), 3);
    EXPECT_EQ(fixture.logged(), (QStringList{u"slides: next goes to Slides, allowed"_s,
                                             u"slides: 1 of the presses dropped, the slides' window is no longer "
                                             u"active"_s}));
}

TEST(SlideKeys, WithoutATargetOrXTestNothingIsPressedButTheCountIsTold) {
    struct Case {
        const char* name;
        std::optional<quint32> active;
        bool ours;
        bool xtest;
        QString appName;
        QString log;
    };
    // The log says "not allowed yet" only where XTest is missing; the other two cases are allowed
    // but have nowhere to press.
    const QList<Case> cases{
        {"no active window", std::nullopt, false, true, {}, u"slides: next goes to no app, allowed"_s},
        {"the program's own window", 7, true, true, u"tavro"_s, u"slides: next goes to tavro, allowed"_s},
        {"no XTest", 7, false, false, u"Slides"_s, u"slides: next goes to Slides, not allowed yet"_s},
        {"a window without a name", 7, false, false, {}, u"slides: next goes to no app, not allowed yet"_s},
    };
    for (const Case& test : cases) {
        KeysFixture fixture;
        fixture.keys.pressed = [&](int count) { fixture.told.append(count); };
        fixture.desktop.active = test.active;
        if (test.ours) {
            fixture.desktop.own = {7};
        }
        fixture.desktop.xtest = test.xtest;
        fixture.desktop.name = test.appName;
        fixture.keys.start(keysDeck({{u"A"_s}, {}, {}}));
        // 1 for "A" and 2 changes of slide, counted although none is sent.
        EXPECT_EQ(fixture.go(2, {}), 3) << test.name;
        EXPECT_TRUE(fixture.desktop.presses.isEmpty()) << test.name;
        EXPECT_EQ(fixture.logged(), QStringList{test.log}) << test.name;
    }
}

TEST(SlideKeys, NothingHappensWithoutADeck) {
    KeysFixture fixture;
    fixture.keys.pressed = [&](int count) { fixture.told.append(count); };
    EXPECT_EQ(fixture.go(3, {1}), 0);
    // Shows that the callback did not run at all, which the 0 above leaves open.
    EXPECT_TRUE(fixture.told.isEmpty());
    fixture.keys.use(Deck{});
    EXPECT_EQ(fixture.keys.left(), 0);
    EXPECT_EQ(fixture.go(0, {1}), 0);
}
