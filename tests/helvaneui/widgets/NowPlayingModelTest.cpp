// The now-playing widget's state against a scripted player on the manual
// clock: what it shows for an answer, the seek bar and its drag, play and
// pause, the grace after a seek, one lyric request per track, the wait on a
// slow lyric, and the refresh ending off screen and with the widget.

#include "ScriptedPlayer.h"

#include "HelvaneUI/widgets/NowPlayingModel.h"
#include "HelvaneUI/widgets/WidgetTitle.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Defaults give a playing track at 30 s of 200 s with rate 1, so a test names just the fields it
// is about. Passing std::nullopt for position or duration stands for a player that doesn't report
// it, which is not the same as 0.
NowPlaying song(const QDateTime& sampled, std::optional<double> position = 30.0, bool playing = true,
                std::optional<double> duration = 200.0, const QString& title = u"Song"_s,
                const QString& artist = u"Band"_s) {
    return {u"Music"_s, title, artist, playing, position, duration, std::nullopt, sampled, 1};
}

// A widget on screen over the player's services, its refresh started.
struct OnScreen {
    // Declared before the model, so the clock and the player are built before it and outlive it.
    testsupport::FakeClock clock;
    ScriptedPlayer player;
    std::unique_ptr<NowPlayingModel> model = std::make_unique<NowPlayingModel>();

    // The context goes in before the model is shown. Draining the events then lets whatever the
    // two setters queued run, so a test starts from a settled state.
    explicit OnScreen(CanvasProvider provider) {
        model->setContext(CanvasContext(std::move(provider), {}, {}));
        model->setShown(true);
        testsupport::drainEvents();
    }
    // An empty provider offers no services. Most tests begin this way, script the player and then
    // hand it over through use().
    OnScreen() : OnScreen(CanvasProvider()) {}
    // A test may already have reset the model itself; resetting an empty pointer again does
    // nothing.
    ~OnScreen() { model.reset(); }

    // Swaps the provider while the model stays on screen. Script the player with playAtOnce or
    // holdAnswers before calling this, because the first call goes out while the events are
    // drained here.
    void use(CanvasProvider provider) {
        model->setContext(CanvasContext(std::move(provider), {}, {}));
        testsupport::drainEvents();
    }
};

}  // namespace

TEST(NowPlayingModel, WithoutTheServiceNothingIsPlaying) {
    OnScreen screen;
    EXPECT_FALSE(screen.model->present());
    // heading() returns the text in ordinary case; the capitals come from WidgetTitles::shown, so
    // the two are tested together here.
    EXPECT_EQ(WidgetTitles::shown(screen.model->heading()), u"NOW PLAYING");
    EXPECT_EQ(NowPlayingModel::nothingText(), u"Nothing is playing");
    EXPECT_FALSE(screen.model->hasSeekBar());
    screen.clock.advance(5s);
    EXPECT_EQ(screen.player.nowPlayingCalls(), 0);
}

// With 30 s of 200 s played the bar is filled to 30 / 200 = 0.15, and 170 s remain, written
// "-2:50". The symbol names what a press would do, so a paused track shows play.fill, and its
// cover is drawn at 0.88 of full size.
TEST(NowPlayingModel, APausedAnswer) {
    OnScreen screen;
    screen.player.playAtOnce(song(screen.clock.now(), 30.0, false));
    screen.use(screen.player.provider());
    NowPlayingModel& model = *screen.model;
    ASSERT_TRUE(model.present());
    EXPECT_EQ(model.heading(), u"Music");
    EXPECT_EQ(model.title(), u"Song");
    EXPECT_EQ(model.artist(), u"Band");
    EXPECT_TRUE(model.hasSeekBar());
    EXPECT_DOUBLE_EQ(model.seekFill(), 0.15);
    EXPECT_EQ(model.elapsedText(), u"0:30");
    EXPECT_EQ(model.remainingText(), u"-2:50");
    EXPECT_EQ(model.playSymbol(), u"play.fill");
    EXPECT_DOUBLE_EQ(model.artScale(), 0.88);
}

// The filled part is position over duration, so a length of 0 counts as no length at all. Lacking
// either value takes away the bar but not the track: present() stays true and the transport row
// remains.
TEST(NowPlayingModel, TheSeekBarNeedsALengthAndAPosition) {
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    const struct {
        const char* name;
        NowPlaying track;
        bool bar;
    } cases[] = {
        {"duration 0", song(now, 3.0, true, 0.0), false},
        {"no duration", song(now, 3.0, true, std::nullopt), false},
        {"no position", song(now, std::nullopt), false},
        {"both", song(now), true},
    };
    for (const auto& c : cases) {
        // A fresh model for each case, with neither context nor clock: preview() alone puts the
        // track in place.
        NowPlayingModel model;
        model.preview(c.track, std::nullopt, {});
        EXPECT_EQ(model.hasSeekBar(), c.bar) << c.name;
        EXPECT_TRUE(model.present()) << c.name << ": the transport row still shows";
    }
}

// The bar is 200 wide and the track 200 s long, so one unit of x is one second. x = 320 is held to
// the end at 200 and x = -15 to the start at 0. Moving changes just the widget; endDrag() sends
// the one command.
TEST(NowPlayingModel, ADragSeeksOnceWhereItEnds) {
    OnScreen screen;
    screen.player.playAtOnce(song(screen.clock.now(), 30.0, true));
    screen.use(screen.player.provider());
    NowPlayingModel& model = *screen.model;
    const struct {
        double x;
        double dropped;
        const char16_t* command;
    } drags[] = {
        {320, 200, u"seek:200.0"},
        {-15, 0, u"seek:0.0"},
        {50, 50, u"seek:50.0"},
    };
    // The commands expected so far, grown by one after each drag, so a stray or repeated seek
    // fails at the drag that caused it.
    QStringList sent;
    for (const auto& drag : drags) {
        model.dragTo(100, 200);
        EXPECT_TRUE(model.dragging());
        EXPECT_EQ(model.elapsedText(), u"1:40") << "the bar follows the pointer";
        model.dragTo(drag.x, 200);
        EXPECT_EQ(model.dragPosition(), drag.dropped);
        const double fill = model.seekFill();
        // The track is playing, so without the drag 0.3 s would move the bar. The third drag also
        // spans the refresh due at 0.7 s: its answer says 30 s, but the second seek was sent at
        // 0.6 s and the grace after it keeps that answer out.
        screen.clock.advance(300ms);
        EXPECT_EQ(model.seekFill(), fill) << "the bar stands still while dragged";
        EXPECT_EQ(screen.player.commands(), sent) << "nothing is sent while the drag moves";
        model.endDrag();
        sent.append(QString::fromUtf16(drag.command));
        EXPECT_EQ(screen.player.commands(), sent);
        EXPECT_FALSE(model.dragging());
        // The model writes the dropped position into its own track at once, without waiting for
        // the player to confirm it.
        EXPECT_EQ(model.track()->position, drag.dropped);
    }
    // No drag is under way any more, so this must neither send a command nor repeat the last one.
    model.endDrag();
    EXPECT_EQ(screen.player.commands(), sent) << "a drag ends once";
}

// After a seek the player may go on reporting the old position for a moment, which would make the
// bar jump back. Answers with the same title are therefore dropped for 1.5 s, while another title
// or nothing playing is news and is taken at once.
TEST(NowPlayingModel, AnswersForTheSameTitleWaitOutTheGraceAfterASeek) {
    const struct {
        const char* name;
        platform::Milliseconds after;
        std::optional<QString> title;  // none: nothing plays
        bool taken;
    } answers[] = {
        {"same title 1 s later", 1000ms, u"Song"_s, false},
        {"same title 2 s later", 2000ms, u"Song"_s, true},
        {"another title 0.5 s later", 500ms, u"Other"_s, true},
        {"nothing playing 0.5 s later", 500ms, std::nullopt, true},
    };
    for (const auto& a : answers) {
        OnScreen screen;
        screen.player.holdAnswers();
        screen.use(screen.player.provider());
        screen.player.answer(song(screen.clock.now(), 30.0));
        // 0.7 s is the rest between calls, so a second call is now out and held. The seek is made
        // while it waits, and the grace is measured when the answer arrives: the one 2 s after the
        // seek is taken although its call went out before the seek.
        screen.clock.advance(700ms);
        ASSERT_TRUE(screen.player.answering()) << a.name;
        screen.model->seek(120);
        screen.clock.advance(a.after);
        // Left empty, it answers that nothing is playing, and the model's track must then be empty
        // as well.
        std::optional<NowPlaying> reported;
        if (a.title) {
            reported = song(screen.clock.now(), 31.0, true, 200.0, *a.title);
        }
        screen.player.answer(reported);
        if (a.taken) {
            EXPECT_EQ(screen.model->track(), reported) << a.name;
        } else {
            // The reported 31 was dropped, so the position runs on from the seek: 120 + 1 s = 121.
            EXPECT_EQ(screen.model->track()->positionAt(screen.clock.now()), 121.0) << a.name;
        }
    }
}

// Pausing must first work out where the track is now and store that, because the stored position
// is the one last sampled. Here 40 s plus 2.7 s of play gives 42.7; keeping 40 would make the bar
// jump back at the press.
TEST(NowPlayingModel, PlayPauseHoldsTheRunningPosition) {
    {
        OnScreen screen;
        // Answers are held so that the call going out at 0.7 s stays open and no report replaces
        // the state the press leaves behind.
        screen.player.holdAnswers();
        screen.use(screen.player.provider());
        screen.player.answer(song(screen.clock.now(), 40.0, true));
        NowPlayingModel& model = *screen.model;
        EXPECT_EQ(model.playSymbol(), u"pause.fill");
        screen.clock.advance(2700ms);
        model.playPause();
        EXPECT_EQ(screen.player.commands(), QStringList{u"playpause"_s});
        EXPECT_EQ(model.playSymbol(), u"play.fill");
        EXPECT_DOUBLE_EQ(model.artScale(), 0.88);
        EXPECT_NEAR(*model.track()->position, 42.7, 1e-9);
        screen.clock.advance(3s);
        EXPECT_NEAR(*model.track()->positionAt(screen.clock.now()), 42.7, 1e-9) << "no longer advances";
        // 42.7 is cut to whole seconds, not rounded to 0:43.
        EXPECT_EQ(model.elapsedText(), u"0:42");
    }
    OnScreen silent;
    silent.player.holdAnswers();
    // The second argument leaves out the command service. The press still flips the widget's own
    // state, and nothing reaches the player.
    silent.use(silent.player.provider(true, false));
    silent.player.answer(song(silent.clock.now(), 10.0, true));
    silent.model->playPause();
    EXPECT_FALSE(silent.model->playing()) << "without the command service only the widget changes";
    EXPECT_TRUE(silent.player.commands().isEmpty());
}

TEST(NowPlayingModel, OneLyricRequestPerTitleAndArtist) {
    OnScreen screen;
    screen.player.holdAnswers();
    const QList<LyricLine> words{{0.0, u"la"_s}, {4.0, u"la la"_s}};
    screen.player.lyricsAtOnce(words);
    screen.use(screen.player.provider());
    // Waits out the 0.7 s rest so that the next call is open, then answers it. The ASSERT leaves
    // just this lambda when it fails, not the whole test.
    const auto play = [&](const QString& title, const QString& artist) {
        screen.clock.advance(700ms);
        ASSERT_TRUE(screen.player.answering());
        screen.player.answer(song(screen.clock.now(), 1.0, true, 200.0, title, artist));
    };
    screen.player.answer(song(screen.clock.now(), 1.0, true, 200.0, u"AB"_s, u"C"_s));
    EXPECT_EQ(screen.model->lines(), words);
    EXPECT_TRUE(screen.model->hasLyrics());
    play(u"AB"_s, u"C"_s);
    play(u"A"_s, u"BC"_s);
    play(u"A"_s, u"BC"_s);
    // Joined without a separator, "AB" with "C" and "A" with "BC" would both read "ABC", and the
    // second track would be left with the first one's lyric. The repeated answers for each pair
    // add no request.
    ASSERT_EQ(screen.player.lyricRequests().size(), 2) << "title and artist are kept apart in the key";
    EXPECT_EQ(screen.player.lyricRequests().at(1).title, u"A");
    EXPECT_EQ(screen.player.lyricRequests().at(1).artist, u"BC");
    EXPECT_EQ(screen.player.lyricRequests().at(1).duration, 200.0);

    screen.player.lyricsAtOnce(std::nullopt);
    play(u"Quiet"_s, u"Band"_s);
    // An empty list means the search is over and found nothing; an absent value means no answer
    // yet. The difference matters, since a track without a lyric must not be asked for again at
    // the next refresh, as the unchanged count of 3 shows.
    EXPECT_EQ(screen.model->lines(), QList<LyricLine>()) << "no lyric found: an empty list";
    EXPECT_FALSE(screen.model->hasLyrics());
    play(u"Quiet"_s, u"Band"_s);
    EXPECT_EQ(screen.player.lyricRequests().size(), 3);
    EXPECT_EQ(NowPlayingModel::lyricKey(song({}, 0, true, 0, u"AB"_s, u"C"_s)), u"AB\u001FC");
}

// One cycle asks for the track, then for its lyric if that is new, then rests 0.7 s. The rest
// begins when the lyric has come, so a slow host never has a second round of calls piled on the
// first.
TEST(NowPlayingModel, ASlowLyricHoldsTheNextCall) {
    OnScreen screen;
    screen.player.holdAnswers();
    screen.player.holdLyrics();
    screen.use(screen.player.provider());
    screen.player.answer(song(screen.clock.now()));
    ASSERT_TRUE(screen.player.lyricsWaiting());
    EXPECT_FALSE(screen.model->lines()) << "absent until the host answers";
    screen.clock.advance(5s);
    EXPECT_EQ(screen.player.nowPlayingCalls(), 1) << "the cycle waits for the lyric";
    screen.player.answerLyrics(QList<LyricLine>{{0.0, u"la"_s}});
    // One millisecond short of the rest and then exactly on it, which pins the rest to 700 ms
    // counted from the lyric's answer.
    screen.clock.advance(699ms);
    EXPECT_EQ(screen.player.nowPlayingCalls(), 1);
    screen.clock.advance(1ms);
    EXPECT_EQ(screen.player.nowPlayingCalls(), 2) << "0.7 s of rest after the lyric came";
}

TEST(NowPlayingModel, TheRefreshEndsOffScreen) {
    OnScreen screen;
    screen.player.playAtOnce(song(screen.clock.now()));
    screen.use(screen.player.provider());
    EXPECT_EQ(screen.player.nowPlayingCalls(), 1);
    // Calls fall at 0, 0.7 and 1.4 s, so two periods after the first call the count is 3.
    screen.clock.advance(1400ms);
    EXPECT_EQ(screen.player.nowPlayingCalls(), 3);

    screen.model->setShown(false);
    screen.clock.advance(5s);
    testsupport::drainEvents();
    EXPECT_EQ(screen.player.nowPlayingCalls(), 3) << "no calls once off screen";
    // Showing the model again calls the player straight away instead of waiting out a rest.
    screen.model->setShown(true);
    testsupport::drainEvents();
    EXPECT_EQ(screen.player.nowPlayingCalls(), 4) << "back on screen, a new refresh";
}

// The player's token expires once nothing holds on to the services it handed out, so an expired
// token shows that no part of a refresh is still alive.
TEST(NowPlayingModel, NoRefreshOutlivesTheWidget) {
    {
        OnScreen resting;
        resting.player.playAtOnce(song(resting.clock.now()));
        resting.use(resting.player.provider());
        // Taking the services away and giving them back ends one refresh and starts another. No
        // time passes in between, so each makes a single call, and the count of 2 must still stand
        // 5 s after the widget is gone.
        resting.use(CanvasProvider());
        resting.player.playAtOnce(song(resting.clock.now()));
        resting.use(resting.player.provider());
        resting.model.reset();
        EXPECT_TRUE(resting.player.token().expired()) << "the refresh resting between calls ends with the widget";
        resting.clock.advance(5s);
        EXPECT_EQ(resting.player.nowPlayingCalls(), 2);
    }
    // Gone while the host is still answering, and while the lyric is: the
    // host's answer lands nowhere, and then nothing is left of the refresh.
    for (const bool inLyric : {false, true}) {
        OnScreen gone;
        gone.player.holdAnswers();
        gone.player.holdLyrics();
        gone.use(gone.player.provider());
        if (inLyric) {
            gone.player.answer(song(gone.clock.now()));
            ASSERT_TRUE(gone.player.lyricsWaiting());
        } else {
            ASSERT_TRUE(gone.player.answering());
        }
        gone.model.reset();
        // Both answers are given in either pass, though just one of them is awaited. The answer
        // reaches a refresh whose model is already destroyed: it must not touch the model, ask for
        // a lyric or start another rest.
        gone.player.answer(song(gone.clock.now()));
        gone.player.answerLyrics(QList<LyricLine>{});
        EXPECT_TRUE(gone.player.token().expired()) << inLyric;
        gone.clock.advance(5s);
        EXPECT_EQ(gone.player.nowPlayingCalls(), 1) << inLyric;
    }
}

// A static render shows what preview() put there. Even with a working provider and the model
// shown, no refresh starts, so the picture can't change after it was set up: 0:12 remains although
// the player would answer 0:30.
TEST(NowPlayingModel, AStillPictureAsksNothing) {
    testsupport::FakeClock clock;
    ScriptedPlayer player;
    player.playAtOnce(song(clock.now()));
    NowPlayingModel model;
    model.setStaticRender(true);
    model.preview(song(clock.now(), 12.0, false), QList<LyricLine>{{0.0, u"la"_s}}, {});
    model.setContext(CanvasContext(player.provider(), {}, {}));
    model.setShown(true);
    testsupport::drainEvents();
    clock.advance(5s);
    EXPECT_EQ(player.nowPlayingCalls(), 0);
    EXPECT_EQ(model.elapsedText(), u"0:12");
    EXPECT_TRUE(model.hasLyrics());
}

TEST(NowPlayingModel, AScriptedPlayerThroughPlayPauseSeekAndANewTrack) {
    OnScreen screen;
    ScriptedPlayer& player = screen.player;
    player.lyricsAtOnce(QList<LyricLine>{{0.0, u"one"_s}, {10.0, u"two"_s}});
    player.playAtOnce(song(screen.clock.now(), 0.0, true));
    screen.use(player.provider());
    NowPlayingModel& model = *screen.model;
    LyricStrip& strip = *model.lyricStrip();
    // The first line starts at 0.0 s, so it is current from the very beginning.
    EXPECT_EQ(strip.current(), 0);

    int redraws = 0;
    // Counts the bar's redraw signals; the counter is set back to 0 before the paused second
    // below.
    QObject::connect(&model, &NowPlayingModel::seekPositionChanged, [&] { ++redraws; });
    screen.clock.advance(1s);
    EXPECT_EQ(model.elapsedText(), u"0:01");
    EXPECT_LE(redraws, 10) << "at most ten redraws a second";
    EXPECT_GE(redraws, 9);

    // The model pauses at 1 s by itself, and the player is scripted to agree, so the next refresh
    // confirms the pause instead of undoing it.
    model.playPause();
    player.playAtOnce(song(screen.clock.now(), 1.0, false));
    redraws = 0;
    screen.clock.advance(1s);
    EXPECT_FALSE(model.playing());
    EXPECT_EQ(model.elapsedText(), u"0:01");
    EXPECT_LE(redraws, 2) << "paused, the bar only redraws for answers";

    model.playPause();
    // The seek is sent 2 s into the test. The player goes on reporting 1 s, as a slow one would,
    // and those answers fall inside the grace: after another second the bar reads 10.5 + 1 = 11.5,
    // shown as 0:11, and the lyric line at 10.0 s is current.
    model.seek(10.5);
    player.playAtOnce(song(screen.clock.now(), 1.0, true));
    screen.clock.advance(1s);
    EXPECT_EQ(model.elapsedText(), u"0:11") << "the old position is ignored for 1.5 s";
    EXPECT_EQ(strip.current(), 1);
    player.playAtOnce(song(screen.clock.now(), 30.0, true));
    screen.clock.advance(500ms);
    EXPECT_EQ(model.elapsedText(), u"0:12") << "still within 1.5 s of the seek";
    // This is 2.3 s after the seek. The 30 s were sampled 1.3 s ago, so the position is 31.3 s,
    // shown as 0:31.
    screen.clock.advance(800ms);
    EXPECT_EQ(model.elapsedText(), u"0:31") << "then the player is believed again";

    player.playAtOnce(song(screen.clock.now(), 0.0, true, 100.0, u"Next"_s));
    screen.clock.advance(700ms);
    EXPECT_EQ(model.title(), u"Next");
    // The new track was sampled at 0 s and 0.7 s have passed, so 99.3 of its 100 s remain, cut to
    // 1:39.
    EXPECT_EQ(model.remainingText(), u"-1:39");
    // One request for "Song" and one for "Next", however many answers named each of them.
    EXPECT_EQ(player.lyricRequests().size(), 2);
    EXPECT_EQ(player.commands(), (QStringList{u"playpause"_s, u"playpause"_s, u"seek:10.5"_s}));
}
