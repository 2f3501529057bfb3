// The earlier exchanges over the real store on a manual clock, fed a
// scripted thread: a question older than three hours, one asked before the
// thread's start, three within the window (one with a long answer, one
// unanswered) and the question being answered now.

#include "HomeScene.h"

#include "HelvaneUI/shell/EarlierExchangesModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// In seconds, the unit addSecs takes.
constexpr qint64 hour = 3600;

// The first paragraph is the short line a closed row shows. The second joins 16 sentences of 57 or
// 58 characters into a block of more than 900, long enough for the open row to offer the rest in
// the chat.
QString longAnswer() {
    QStringList sentences;
    for (int sentence = 1; sentence <= 16; ++sentence) {
        sentences << u"Point %1 of the catering plan is settled with the kitchen."_s.arg(sentence);
    }
    return u"Catering is sorted.\n\n"_s + sentences.join(u' ');
}

class EarlierExchanges : public ::testing::Test {
protected:
    EarlierExchanges() {
        // Counted from this moment, the questions come at 0 h, 1.5 h, 2 h 10 s (printer), 3 h
        // (catering), 3.5 h (parking) and 4 h (the current one). At 4 h the three-hour window
        // reaches back to 1 h, so the first question is out by age and the second only by the
        // thread's start at 2 h.
        const QDateTime start = scene.clock().now();
        scene.answer(u"Ages ago."_s, scene.say(u"An old question?"_s));
        scene.pass(hour + hour / 2);
        scene.answer(u"Before the thread."_s, scene.say(u"Before the thread?"_s));
        scene.pass(hour / 2);
        scene.change([&](ShellActions& actions) { actions.homeThreadSince = start.addSecs(2 * hour); });
        // Ten seconds put the printer question after the thread's start, not on it; the later pass
        // of an hour less ten returns the script to whole hours.
        scene.pass(10);
        printer = scene.say(u"What did the printer say?"_s);
        scene.answer(u"The posters are ready on Monday."_s, printer);
        scene.pass(hour - 10);
        catering = scene.say(u"📎 /tmp/menu.pdf\nWho is catering?"_s);
        scene.answer(longAnswer(), catering);
        scene.pass(hour / 2);
        parking = scene.say(u"Is parking free?"_s);
        scene.pass(hour / 2);
        now = scene.say(u"Is the venue booked?"_s);
        // Bound last, so that each test begins with the list built over the finished script.
        earlier.setShell(&scene.shell());
    }

    QStringList ids() const {
        QStringList ids;
        for (const EarlierRowLook& look : earlier.looks()) {
            ids << look.id;
        }
        return ids;
    }

    // Declared before the model, so it is destroyed after it: the model was given a pointer to
    // this scene's shell.
    HomeScene scene;
    EarlierExchangesModel earlier;
    QString printer;
    QString catering;
    QString parking;
    QString now;
};

}  // namespace

TEST_F(EarlierExchanges, OnlyTheNewestTwoOfTheThreadsWindowAreListedTheOlderFainter) {
    // The printer question is just under two hours old and passes both bounds, yet two newer ones
    // take the places. The order is oldest first.
    EXPECT_EQ(ids(), (QStringList{catering, parking}));
    const EarlierRowLook& older = earlier.looks()[0];
    const EarlierRowLook& newer = earlier.looks()[1];
    EXPECT_EQ(older.opacity, 0.45);
    EXPECT_EQ(newer.opacity, 0.7);
    EXPECT_EQ(older.question, u"Who is catering?"_s) << "without its attachment line";
    EXPECT_EQ(older.answerLine, u"→ Catering is sorted."_s);
    EXPECT_EQ(older.help, u"Show this answer"_s);
    EXPECT_FALSE(newer.hasReply);
    EXPECT_TRUE(newer.answerLine.isEmpty()) << "an unanswered question shows only itself";
    EXPECT_EQ(earlier.parses(), 0) << "closed rows parse nothing";
}

TEST_F(EarlierExchanges, ALongAnswerOpensToItsPreviewWithReadItAll) {
    earlier.toggle(catering);
    // The open row is kept as one id in the scene's view, so opening another row replaces it.
    EXPECT_EQ(scene.view().openEarlier(), catering);
    const EarlierRowLook& open = earlier.looks()[0];
    EXPECT_TRUE(open.open);
    EXPECT_EQ(open.opacity, 1);
    EXPECT_EQ(open.help, u"Close"_s);
    EXPECT_TRUE(open.answerLine.isEmpty()) << "open, the first line gives way to the answer";
    EXPECT_FALSE(open.answer.empty());
    EXPECT_TRUE(open.readsAll);
    EXPECT_EQ(earlier.rows()[0].toMap().value(u"readAllLabel"_s).toString(), u"Read it all in Chat"_s);
    EXPECT_EQ(earlier.parses(), 1);
    scene.view().setWholeReply(u"other"_s);
    EXPECT_EQ(earlier.parses(), 1) << "parsed once while it stays open";

    earlier.readAll();
    EXPECT_EQ(scene.calls(), QStringList{u"route chat"_s});
}

TEST_F(EarlierExchanges, OneRowIsOpenAtATime) {
    earlier.toggle(catering);
    earlier.toggle(parking);
    EXPECT_EQ(scene.view().openEarlier(), parking);
    EXPECT_FALSE(earlier.looks()[0].open);
    const EarlierRowLook& open = earlier.looks()[1];
    EXPECT_TRUE(open.open);
    EXPECT_EQ(open.opacity, 1);
    EXPECT_EQ(open.help, u"Close"_s);
    EXPECT_TRUE(open.answer.empty()) << "no reply, no answer part";
    EXPECT_FALSE(open.readsAll);
    earlier.toggle(parking);
    EXPECT_TRUE(scene.view().openEarlier().isEmpty());
    for (const EarlierRowLook& look : earlier.looks()) {
        EXPECT_FALSE(look.open);
    }
}

TEST_F(EarlierExchanges, AShortAnswerOpensWithoutReadItAll) {
    // The start moves to the time of the catering turn, which drops that question and keeps the
    // printer one from taking its place. Parking is then at index 0, not 1.
    scene.change([&](ShellActions& actions) { actions.homeThreadSince = scene.turn(catering).createdAt; });
    scene.answer(u"Yes, ask at the gate."_s, parking);
    EXPECT_EQ(ids(), QStringList{parking}) << "questions asked before the thread's start are not listed";
    earlier.toggle(parking);
    EXPECT_FALSE(earlier.looks()[0].answer.empty());
    EXPECT_FALSE(earlier.looks()[0].readsAll);
    EXPECT_EQ(earlier.looks()[0].opacity, 1);
}

TEST_F(EarlierExchanges, TheWindowMovesWithTheClock) {
    // The clock goes from 4 h to 6 h and one second: catering is over the limit by that second,
    // while parking is 2 h 30 min 1 s old.
    scene.pass(2 * hour + 1);
    earlier.refresh();
    EXPECT_EQ(ids(), QStringList{parking}) << "the catering question is now older than three hours";
    scene.pass(hour);
    earlier.refresh();
    EXPECT_TRUE(ids().isEmpty());
}

// A plain test, not the fixture, whose script would already have filled the thread.
TEST(EarlierExchangesAlone, AFirstQuestionOrNoQuestionListsNothing) {
    HomeScene scene;
    EarlierExchangesModel earlier;
    earlier.setShell(&scene.shell());
    EXPECT_EQ(earlier.count(), 0) << "no question on the home";
    // The note goes in through the same call as a question, so its text alone tells the two apart.
    scene.say(u"[Helvane · jobs] The build finished."_s);
    EXPECT_EQ(earlier.count(), 0) << "a system note anchors nothing";
    scene.say(u"Is the venue booked?"_s);
    EXPECT_EQ(earlier.count(), 0) << "the thread's first question";
}
