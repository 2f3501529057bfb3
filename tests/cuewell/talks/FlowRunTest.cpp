/*
 * Drives a FlowRun over the fixture's talk session and checks preview playback, stepping, line
 * edits with their delayed saves, and rehearsals. Tests usually call talk() to put a deck and a
 * flow into the session, then open() to make the run, then rehearse() if reading aloud is needed.
 * That order matters, because a run can't be made before the session has both. open() clears the
 * recorded preview calls, so expected lists start after opening. Playback and save delays move
 * with the fake clock, while deck reads and permission answers are waited for with the event loop.
 */
#include "FlowRunFixture.h"

#include <gtest/gtest.h>

using namespace flowfixture;

namespace {

class FlowRunTest : public FlowRunFixture {};

}  // namespace

// The first make has no deck and the second has a deck whose flow has no lines; both give null.
// Making the run opens the PDF and loads the deck, but shows no line: the record holds no "go"
// call.
TEST_F(FlowRunTest, ARunNeedsADeckAndAFlowWithLines) {
    EXPECT_FALSE(FlowRun::make(*show, std::make_unique<RecordingPreview>(preview, true), permissions));
    talk({});
    EXPECT_FALSE(FlowRun::make(*show, std::make_unique<RecordingPreview>(preview, true), permissions));
    show->use(Flow{{beatLine(0, u"Hello"_s)}}, TalkShow::Place::here);
    run = FlowRun::make(*show, std::make_unique<RecordingPreview>(preview, true), permissions);
    ASSERT_TRUE(run);
    EXPECT_EQ(preview, (QStringList{u"open Plan.pdf"_s, u"load 3 slides, 1 lines"_s}));
    EXPECT_EQ(run->at(), 0);
    EXPECT_FALSE(run->playing());
    EXPECT_EQ(run->aloud(), nullptr);
    EXPECT_EQ(run->note(), std::nullopt);
}

// A PDF that fails to open doesn't stop the run from being made or edited. The load is skipped at
// the start and again after the edit, yet the new line is still shown. Its text is empty, which
// leaves two spaces before the dash.
TEST_F(FlowRunTest, APdfThatDoesNotOpenLeavesThePreviewUnloaded) {
    talk({beatLine(0, u"Hello"_s), beatLine(0, u"Again"_s)});
    run = FlowRun::make(*show, std::make_unique<RecordingPreview>(preview, false), permissions);
    ASSERT_TRUE(run);
    EXPECT_FALSE(run->hasDocument());
    run->add(0);
    EXPECT_EQ(preview, (QStringList{u"open Plan.pdf"_s, u"go 0 seen []  -"_s}));
}

// The rate is 2.3 words a second, so 23 words take 23 / 2.3 = 10 s. Any run of spaces, tabs or
// newlines parts two words, and a trailing space adds none, so the third line counts 4 words.
TEST_F(FlowRunTest, LinesLastByTheirWordsAndAtLeastOnePointSixSeconds) {
    EXPECT_DOUBLE_EQ(FlowRun::seconds(beatLine(0, words(23))), 10);
    EXPECT_DOUBLE_EQ(FlowRun::seconds(beatLine(0, QString())), 1.6);
    EXPECT_DOUBLE_EQ(FlowRun::seconds(beatLine(0, u"four\nwords  and\ttabs "_s)), 4 / 2.3);
    // The lines last 1.6 s for the empty one, 10 s for 23 words and 20 s for 46, which add up to
    // 31.6 s.
    talk({beatLine(0, QString()), beatLine(0, words(23)), beatLine(1, words(46))});
    open();
    EXPECT_NEAR(run->length(), 31.6, 1e-9);
}

TEST_F(FlowRunTest, APreviewOfOneLinePlaysItAndEnds) {
    talk({beatLine(0, u"Hello"_s)});
    open();
    QList<double> said;
    QObject::connect(run.get(), &FlowRun::saidChanged, [&] { said.append(run->said()); });
    run->play();
    EXPECT_TRUE(run->playing());
    EXPECT_EQ(preview, QStringList{u"go 0 seen [] Hello -"_s});
    // One word would take about 0.43 s, so the 1.6 s minimum applies. 1550 ms is one step of 50 ms
    // before the end.
    clock.advance(1550ms);
    EXPECT_TRUE(run->playing());
    EXPECT_NEAR(run->said(), 1.55 / 1.6, 1e-9);
    clock.advance(50ms);
    EXPECT_FALSE(run->playing());
    EXPECT_EQ(run->said(), 0);
    EXPECT_EQ(run->at(), 0);
    // Twenty a second at most, rising, then back to 0.
    EXPECT_EQ(said.size(), 32);
    // 1600 ms in steps of 50 ms makes 32 reports: 31 rising ones and the final return to 0, which
    // is left out of the sorted range.
    EXPECT_TRUE(std::is_sorted(said.begin(), said.end() - 1));
    EXPECT_EQ(clock.pendingCount(), 0);
}

// The three lines last 1.6 s, 10 s and 1.6 s. Advancing by exactly those times lands on each next
// line, so a pause between lines would break the checks.
TEST_F(FlowRunTest, APreviewGoesOnWithoutPausesAndStartsAgainFromTheLastLine) {
    talk({beatLine(0, u"One"_s), beatLine(0, words(23)), beatLine(1, u"Three"_s)});
    open();
    run->play();
    clock.advance(1600ms);
    EXPECT_EQ(run->at(), 1);
    clock.advance(10s);
    EXPECT_EQ(run->at(), 2);
    clock.advance(1600ms);
    EXPECT_FALSE(run->playing());
    EXPECT_EQ(run->at(), 2) << "the preview stays on the last line played";

    preview.clear();
    run->play();
    EXPECT_EQ(preview, QStringList{u"go 0 seen [] One -"_s}) << "from the last line it starts at the top";
    // Away from the last line, play() without an argument starts at the current line.
    run->go(1);
    run->play();
    EXPECT_EQ(run->at(), 1);
    EXPECT_TRUE(run->playing());
    // A line given to play() is taken as it is, even the last one, and may be given while the
    // preview is already playing.
    run->play(2);
    EXPECT_EQ(run->at(), 2);
    run->pause();
    EXPECT_FALSE(run->playing());
    EXPECT_EQ(run->at(), 2);
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(FlowRunTest, GoingShowsTheLineWithThePiecesEarlierLinesOfItsSlideBrought) {
    talk({beatLine(0, u"A"_s, {0}, Beat::Enter::zoom), beatLine(1, u"B"_s, {1}), beatLine(0, u"C"_s, {2}),
          beatLine(0, u"D"_s, {}, Beat::Enter::push)});
    open();
    run->go(3);
    EXPECT_EQ(preview, QStringList{u"go 0 seen [0,2] D push"_s});
    preview.clear();
    // With four lines, -1 and 4 lie just outside the range 0 to 3. Both are ignored: nothing is
    // shown and the place stays.
    for (const int outside : {-1, 4}) {
        run->go(outside);
    }
    EXPECT_TRUE(preview.isEmpty());
    EXPECT_EQ(run->at(), 3);
}

TEST_F(FlowRunTest, SteppingStaysWithinTheLinesAndSetsWhereTheRehearsalStarts) {
    talk({beatLine(0, u"A"_s), beatLine(0, u"B"_s), beatLine(1, u"C"_s)});
    open();
    // Only the rehearsal start moves to 2 here; the current line is still 0. The step back is
    // therefore held at 0, and it pulls the start back to 0 as well.
    run->setFrom(2);
    run->step(-1);
    EXPECT_EQ(run->at(), 0);
    EXPECT_EQ(run->from(), 0);
    run->step(+1);
    run->step(+1);
    run->step(+1);
    EXPECT_EQ(run->at(), 2);
    EXPECT_EQ(run->from(), 2);
    run->play(0);
    run->step(+1);
    EXPECT_FALSE(run->playing()) << "stepping stops the preview";
    EXPECT_EQ(run->at(), 1);
}

// The removed line's pieces go to the next line of its slide, or to the previous one if none
// follows. They are put in front of that line's own: removing {1, 2} next to {0} gives {1, 2, 0}.
// A slide's only line can't be removed, since its pieces would have nowhere to go. Lines of other
// slides in between are skipped. When the removed line brings its slide in, the heir takes over
// its entrance, and its unset size flag replaces the heir's true.
TEST_F(FlowRunTest, RemovingALineKeepsItsPiecesWithALineOfItsSlide) {
    struct Case {
        QString what;
        QList<Beat> beats;
        int removed;
        QList<Beat> after;
    };
    const QList<Case> cases{
        {u"the slide's only line"_s,
         {beatLine(0, u"A"_s, {0}), beatLine(1, u"B"_s, {1})},
         0,
         {beatLine(0, u"A"_s, {0}), beatLine(1, u"B"_s, {1})}},
        {u"the first of two"_s,
         {beatLine(0, u"A"_s, {0}), beatLine(0, u"B"_s, {1}), beatLine(1, u"C"_s)},
         0,
         {beatLine(0, u"B"_s, {0, 1}), beatLine(1, u"C"_s)}},
        {u"the last of a slide"_s,
         {beatLine(0, u"A"_s, {0}), beatLine(0, u"B"_s, {1, 2}), beatLine(1, u"C"_s)},
         1,
         {beatLine(0, u"A"_s, {1, 2, 0}), beatLine(1, u"C"_s)}},
        {u"a line that brings its slide in"_s,
         {beatLine(0, u"A"_s, {0}, Beat::Enter::zoom), beatLine(0, u"B"_s, {1}, std::nullopt, true)},
         0,
         {beatLine(0, u"B"_s, {0, 1}, Beat::Enter::zoom)}},
        {u"the first line of a slide that comes back later"_s,
         {beatLine(0, u"A"_s, {0}), beatLine(1, u"B"_s, {1}), beatLine(0, u"C"_s, {2})},
         0,
         {beatLine(1, u"B"_s, {1}), beatLine(0, u"C"_s, {0, 2})}},
        {u"the last line of a slide that came before"_s,
         {beatLine(0, u"A"_s, {0}), beatLine(1, u"B"_s, {1}), beatLine(0, u"C"_s, {2})},
         2,
         {beatLine(0, u"A"_s, {2, 0}), beatLine(1, u"B"_s, {1})}},
    };
    for (const Case& c : cases) {
        talk(c.beats);
        open();
        run->remove(c.removed);
        EXPECT_EQ(run->beats(), c.after) << c.what.toStdString();
        run.reset();
    }
}

// bring() takes a piece, a line and a slide. Without a line, the piece is taken out of all lines
// of that slide and so is there when the slide comes in. Piece 1 of slide 1 is another piece and
// stays with line C.
TEST_F(FlowRunTest, APieceComesInWithOneLineOrWithTheSlide) {
    talk({beatLine(0, u"A"_s, {0, 1}), beatLine(0, u"B"_s, {2, 1}), beatLine(1, u"C"_s, {1})});
    open();
    run->go(2);
    preview.clear();
    run->bring(1, std::nullopt, 0);
    EXPECT_EQ(run->beats(),
              (QList<Beat>{beatLine(0, u"A"_s, {0}), beatLine(0, u"B"_s, {2}), beatLine(1, u"C"_s, {1})}));
    EXPECT_EQ(preview, (QStringList{u"load 3 slides, 3 lines"_s, u"go 1 seen [] C -"_s}));
    run->bring(1, 0, 0);
    run->bring(2, 0, 0);
    EXPECT_EQ(run->beats(),
              (QList<Beat>{beatLine(0, u"A"_s, {0, 1, 2}), beatLine(0, u"B"_s), beatLine(1, u"C"_s, {1})}));
    EXPECT_EQ(run->at(), 0);
}

TEST_F(FlowRunTest, AnAddedLineIsAnEmptyLineOfTheSameSlide) {
    talk({beatLine(0, u"A"_s, {0}, Beat::Enter::zoom, true), beatLine(1, u"B"_s)});
    open();
    run->play();
    run->add(0);
    EXPECT_FALSE(run->playing());
    EXPECT_EQ(run->beats().at(1), beatLine(0, QString()));
    EXPECT_EQ(run->at(), 1);
    EXPECT_TRUE(run->isFirst(0));
    EXPECT_FALSE(run->isFirst(1));
    EXPECT_TRUE(run->isFirst(2));
}

TEST_F(FlowRunTest, EmptyLinesAreNeverSaved) {
    const QList<Beat> beats{beatLine(0, u"A"_s), beatLine(1, u"B"_s)};
    talk(beats);
    open();
    // The lines are now A, empty, B, empty. Waiting 1 s passes the save delay, so a save of the
    // empty lines would show.
    run->add(0);
    run->add(2);
    clock.advance(1s);
    EXPECT_EQ(show->flow()->beats, beats) << "only empty lines were added";
    QList<Beat> edited = run->beats();
    // Text made of whitespace alone counts as empty too. keep() then saves at once, without
    // waiting for the delay.
    edited[1].say = u"  \n "_s;
    edited[0].say = u"A, said again"_s;
    run->setBeats(edited);
    run->keep();
    EXPECT_EQ(show->flow()->beats, (QList<Beat>{beatLine(0, u"A, said again"_s), beatLine(1, u"B"_s)}));
    EXPECT_EQ(run->beats().size(), 4) << "the run keeps its empty lines";

    // With every line cleared, a save would leave a flow without lines, so the flow saved last
    // stays.
    for (Beat& beat : edited) {
        beat.say.clear();
    }
    run->setBeats(edited);
    run->keep();
    EXPECT_EQ(show->flow()->beats.size(), 2) << "no line left to save";
}

// Each change restarts the delay. The edits come at 0, 300 and 600 ms, so the save is due at 1100
// ms. The loop ends at 900 ms, and 199 ms more stops 1 ms short.
TEST_F(FlowRunTest, EditsSaveHalfASecondAfterTheLastOne) {
    talk({beatLine(0, u"A"_s), beatLine(1, u"B"_s)});
    open();
    QList<Beat> edited = run->beats();
    for (const QString& say : {u"A1"_s, u"A12"_s, u"A123"_s}) {
        edited[0].say = say;
        run->setBeats(edited);
        run->changed();
        clock.advance(300ms);
        EXPECT_EQ(show->flow()->beats.at(0).say, u"A"_s);
    }
    clock.advance(199ms);
    EXPECT_EQ(show->flow()->beats.at(0).say, u"A"_s);
    clock.advance(1ms);
    EXPECT_EQ(show->flow()->beats.at(0).say, u"A123"_s);
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(FlowRunTest, APieceIsListedUnderItsTextOnOneLine) {
    // The deck is set by hand because talk() would replace it with one holding the default pieces.
    deck = deckOf(1, {u"Two\nwords"_s, QString(), QString(), QString(), u"abcdefghijklmnopqrstuvwxyz"_s,
                      u"abcdefghijklmnopqrstuvwxyz!"_s});
    ASSERT_TRUE(show->take({u"/nowhere/Plan.pptx"_s}));
    ASSERT_TRUE(testsupport::runUntil([this] { return !show->reading(); }));
    show->use(Flow{{beatLine(0, u"A"_s)}}, TalkShow::Place::here);
    open();
    EXPECT_EQ(run->name(0, 0), u"Two words"_s);
    // A piece without text is numbered by its place among all pieces, counted from 1: index 3 is
    // "Picture 4", though it is the third one without text.
    EXPECT_EQ(run->name(3, 0), u"Picture 4"_s);
    EXPECT_EQ(run->name(4, 0), u"abcdefghijklmnopqrstuvwxyz"_s);
    // Names hold at most 26 characters. The 26 letters fit whole; with 27 characters, the first 25
    // and an ellipsis are kept.
    EXPECT_EQ(run->name(5, 0), u"abcdefghijklmnopqrstuvwxy…"_s);
}

// Hearing the last line ends the rehearsal and sets the next start back to the top. The time is
// shown as minutes and two-digit seconds, so 95 s reads 1:35 and 5 s reads 0:05.
TEST_F(FlowRunTest, ARehearsalEndsWithTheTimeItTook) {
    for (const auto& [seconds, shown] : {std::pair{95, u"1:35"_s}, {600, u"10:00"_s}, {5, u"0:05"_s}}) {
        talk({beatLine(0, u"Gardens grow"_s), beatLine(1, u"Apples ripen early"_s)});
        open();
        rehearse();
        EXPECT_EQ(preview, QStringList(2, u"go 0 seen [] Gardens grow -"_s));
        say(u"gardens grow"_s);
        EXPECT_EQ(run->at(), 1) << "the reader moved the preview";
        EXPECT_EQ(run->from(), 1);
        // The reader renews its recognition every 50 s: words come in the
        // newest one.
        clock.advance(std::chrono::seconds(seconds));
        say(u"apples ripen early"_s);
        EXPECT_EQ(run->aloud(), nullptr);
        EXPECT_EQ(run->note(), u"That took you %1. Change what felt wrong and read it again."_s.arg(shown));
        EXPECT_EQ(run->from(), 0);
        run.reset();
    }
}

TEST_F(FlowRunTest, TheReadersLineReportsMoveThePreview) {
    talk({beatLine(0, u"Gardens grow tall"_s), beatLine(0, u"Apples ripen early"_s),
          beatLine(1, u"Winter brings quiet"_s)});
    open();
    rehearse();
    ASSERT_EQ(preview, QStringList(2, u"go 0 seen [] Gardens grow tall -"_s))
        << "line 0 is shown at the start, and shown again when the reader reports it";
    preview.clear();
    run->step(+1);
    EXPECT_EQ(run->at(), 1);
    EXPECT_EQ(preview, QStringList{u"go 0 seen [] Apples ripen early -"_s});
    preview.clear();
    run->aloud()->go(1);
    EXPECT_TRUE(preview.isEmpty()) << "the current line again only sets where the next rehearsal starts";
    EXPECT_EQ(run->from(), 1);
    run->step(-1);
    preview.clear();
    run->aloud()->go(0);
    EXPECT_EQ(preview, QStringList{u"go 0 seen [] Gardens grow tall -"_s});
    // Stopping early leaves no note; the time taken is told when the last line has been heard.
    run->pause();
    EXPECT_EQ(run->aloud(), nullptr);
    EXPECT_EQ(run->note(), std::nullopt);
}

// As with play(), a start set on the last line wraps to the top.
TEST_F(FlowRunTest, ARehearsalFromTheLastLineStartsAtTheTop) {
    talk({beatLine(0, u"Gardens grow tall"_s), beatLine(1, u"Apples ripen early"_s)});
    open();
    run->setFrom(1);
    rehearse();
    EXPECT_EQ(run->at(), 0);
    run->pause();
    run->setFrom(0);
    run->play();
    run->read([](Aloud::Tap) {});
    EXPECT_FALSE(run->playing()) << "a rehearsal stops the preview";
    EXPECT_TRUE(run->aloud());
}

TEST_F(FlowRunTest, ARehearsalDuringACallIsRefusedButTheEditsAreKeptForLater) {
    talk({beatLine(0, u"A"_s), beatLine(1, u"B"_s)});
    open();
    QList<Beat> edited = run->beats();
    edited[0].say = u"A, changed"_s;
    run->setBeats(edited);
    run->changed();
    prompter.setActive(true);
    // The clock hasn't moved since changed(), so the edits reach the talk without waiting out the
    // save delay. The talk holds them as refused and leaves its flow alone.
    run->read([](Aloud::Tap) {});
    EXPECT_EQ(run->note(), u"The prompter is running. Stop it first."_s);
    EXPECT_EQ(run->aloud(), nullptr);
    EXPECT_EQ(show->flow()->beats.at(0).say, u"A"_s) << "the talk takes no flow while the call runs";
    EXPECT_EQ(show->refused(), Flow{edited});
    // The save delay runs out while the call is still on, which must not lose the refused edits.
    clock.advance(1s);
    prompter.setActive(false);
    EXPECT_EQ(show->flow(), Flow{edited}) << "the edits are taken once the call stops";
    EXPECT_EQ(show->refused(), std::nullopt);
    EXPECT_EQ(prompter.script(), Flow{edited}.script());
}

TEST_F(FlowRunTest, ANewDeckDropsTheEditsRefusedDuringACall) {
    talk({beatLine(0, u"A"_s), beatLine(1, u"B"_s)});
    prompter.setActive(true);
    show->edited(Flow{{beatLine(0, u"Changed"_s)}});
    ASSERT_TRUE(show->refused());
    ASSERT_TRUE(show->take({u"/nowhere/Plan.pptx"_s}));
    // Checked before the wait for the read, because take() itself drops the edits. Otherwise lines
    // written for the old deck would be applied to the new one when the call stops.
    EXPECT_EQ(show->refused(), std::nullopt);
    ASSERT_TRUE(testsupport::runUntil([this] { return !show->reading(); }));
    prompter.setActive(false);
    EXPECT_NE(show->flow(), Flow{{beatLine(0, u"Changed"_s)}});
}

TEST_F(FlowRunTest, WithoutACaptureSourceTheSoundSettingsOpen) {
    talk({beatLine(0, u"Gardens grow tall"_s)});
    open();
    // The permission facts copy this state when they are asked for, so clearing it after open()
    // still counts.
    sound.captureSources.clear();
    run->read();
    ASSERT_TRUE(testsupport::runUntil([this] { return run->note().has_value(); }));
    EXPECT_EQ(run->note(), u"No microphone found."_s);
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_EQ(run->aloud(), nullptr);
}

TEST_F(FlowRunTest, ALanguageWithoutAnOnDeviceModelIsNotRehearsed) {
    prompter.setLanguages(u"fr-FR"_s, std::nullopt);
    // The test needs a computer without a French speech model and stops here if there is one.
    ASSERT_FALSE(PrompterLanguage::onDevice(u"fr-FR"_s)) << "this computer hears French";
    talk({beatLine(0, u"Les jardins poussent en été, et les pommes mûrissent tôt dans la saison."_s)});
    open();
    run->read();
    ASSERT_TRUE(testsupport::runUntil([this] { return run->note().has_value(); }));
    EXPECT_EQ(run->note(), u"French can't be heard on this computer: there is no on-device speech model for it."_s);
    EXPECT_EQ(run->aloud(), nullptr);
    EXPECT_EQ(settingsOpened, 0);
}

TEST_F(FlowRunTest, AMicrophoneThatCannotBeRecordedIsSaid) {
    talk({beatLine(0, u"Gardens grow tall"_s)});
    open();
    // This replaces the hook set by open(), so it must come after open() and before read(). A
    // capture source is listed, but opening it reports busy, which gives a different note from
    // having no microphone.
    run->preparing = [this](Aloud& reader) {
        reader.ears = recognitions.source();
        reader.open = [](Aloud::Tap) { return Aloud::NoInput::busy; };
    };
    run->read();
    ASSERT_TRUE(testsupport::runUntil([this] { return run->note().has_value(); }));
    EXPECT_EQ(run->note(), u"The microphone isn't available right now. Is another app holding it?"_s);
    EXPECT_EQ(run->aloud(), nullptr);
}
