// The speaking-style model on fakes (microphone, ear, back-end, desktop) and
// the virtual clock: the phases of a recording, its time limit and check,
// the description with its fallback and time limit, and the editing of the
// style text by refinements, the question, a paste and a dropped file.

#include "TalkFixture.h"

#include "Cuewell/style/TalkTexts.h"
#include "Cuewell/style/views/DesktopTalkDesk.h"
#include "support/FakeOpener.h"

#include <QFile>
#include <QSignalSpy>

using namespace std::chrono_literals;
using styletests::TalkFixture;
using Phase = TalkModel::Phase;

// The cases share one model, so each one starts by cancelling what the last left behind. Then
// `before` brings the model into a phase, `event` is the one step under test, and the phase is
// compared after the pending events have run.
TEST_F(TalkFixture, ThePhasesOfARecording) {
    struct Case {
        const char* name;
        // May be empty, for a case that starts from Idle. The loop tests it first, because calling
        // an empty std::function throws.
        std::function<void(TalkFixture&)> before;
        std::function<void(TalkModel&)> event;
        Phase after;
    };
    const Case cases[] = {
        {"idle, record", {}, [](TalkModel& m) { m.record(); }, Phase::Recording},
        {"idle, finish does nothing", {}, [](TalkModel& m) { m.finish(); }, Phase::Idle},
        {"recording, record does nothing", [](TalkFixture& f) { f.recording(); }, [](TalkModel& m) { m.record(); },
         Phase::Recording},
        // The ear's last words have not come in yet: it writes until they do.
        {"recording, finish",
         [](TalkFixture& f) {
             f.recording();
             // The ear has to be set up after recording(): the model gets a new FakeEar through
             // makeEar, and `late` on an earlier one would hold nothing back.
             f.ear->late = QStringLiteral("last words");
         },
         [](TalkModel& m) { m.finish(); }, Phase::Writing},
        {"recording, cancel", [](TalkFixture& f) { f.recording(); }, [](TalkModel& m) { m.cancel(); }, Phase::Idle},
        {"writing, record does nothing",
         [](TalkFixture& f) {
             f.recording();
             f.ear->late = QStringLiteral("last words");
             f.model->finish();
         },
         [](TalkModel& m) { m.record(); }, Phase::Writing},
        {"writing, cancel",
         [](TalkFixture& f) {
             f.recording();
             f.ear->late = QStringLiteral("last words");
             f.model->finish();
         },
         [](TalkModel& m) { m.cancel(); }, Phase::Idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->cancel();
        if (c.before) {
            c.before(*this);
        }
        c.event(*model);
        testsupport::drainEvents();
        EXPECT_EQ(model->phase(), c.after);
    }
    model->cancel();
    // FakeInput sets this flag in its constructor and clears it in its destructor, so false means
    // that the model has destroyed its input, not merely stopped reading from it.
    EXPECT_FALSE(inputOpen) << "a cancelled recording keeps the microphone";
    EXPECT_TRUE(ear->stopped);
}

// Three things can refuse a recording: openInput returns a problem, microphoneAllowed answers
// false, or hasModel knows no model for the language. Each must end in Idle with a note of its own
// and with no microphone left open.
TEST_F(TalkFixture, AMicrophoneThatCannotBeHadSaysSo) {
    struct Case {
        std::optional<TalkInput::Problem> problem;
        // Empty where the case is not about permission. The first two cases show that the model
        // then goes on to openInput without asking anyone.
        std::function<QCoro::Task<bool>()> allowed;
        QStringList withoutModel;
        QString note;
    };
    // This coroutine captures nothing, so it depends on no captured state that would have to
    // outlive a suspension.
    const auto refuse = []() -> QCoro::Task<bool> { co_return false; };
    const Case cases[] = {
        {TalkInput::Problem{TalkInput::Problem::Kind::noMicrophone, {}}, {}, {}, TalkTexts::noMicrophone()},
        {TalkInput::Problem{TalkInput::Problem::Kind::unavailable, "busy"},
         {},
         {},
         "The microphone isn't available right now. Is another app holding it?"},
        {std::nullopt,
         refuse,
         {},
         "Tavro can't use the microphone. Check your sound settings, or pick another way above."},
        {std::nullopt,
         {},
         {"en-US"},
         "This computer has no speech model for English, so it can't turn this into words. Write it yourself above, "
         "or pick another way."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note.toStdString());
        // All three causes are set anew in each round, so that a refusal from the case before
        // cannot bring about this one's note.
        problem = c.problem;
        model->microphoneAllowed = c.allowed;
        withoutModel = c.withoutModel;
        model->record();
        testsupport::drainEvents();
        EXPECT_EQ(model->phase(), Phase::Idle);
        EXPECT_EQ(model->note(), c.note);
        EXPECT_FALSE(inputOpen);
    }
}

// A note tells what came of the way just tried: "pick another way above"
// is not left standing once the user has.
TEST_F(TalkFixture, ANoteGoesWhenAnotherWayIsPicked) {
    // `fail` has to leave a note under the way `tried`; `picked` must differ from `tried`, since
    // setting the same way again clears nothing.
    struct Case {
        const char* name;
        TalkModel::Way tried;
        std::function<void(TalkFixture&)> fail;
        TalkModel::Way picked;
    };
    const Case cases[] = {
        {"no microphone, then write", TalkModel::Way::Say,
         [](TalkFixture& f) {
             f.problem = TalkInput::Problem{TalkInput::Problem::Kind::noMicrophone, {}};
             f.model->record();
             testsupport::drainEvents();
         },
         TalkModel::Way::Write},
        {"an empty clipboard, then say", TalkModel::Way::Ask,
         [](TalkFixture& f) {
             f.desk->clipboard = std::nullopt;
             f.model->paste();
         },
         TalkModel::Way::Say},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The way is set before the failure. Were it changed afterwards, the change itself would
        // clear the note that the rest of the round is about.
        model->setWay(c.tried);
        c.fail(*this);
        ASSERT_FALSE(model->note().isEmpty());
        model->setWay(c.tried);
        EXPECT_FALSE(model->note().isEmpty()) << "the same way keeps it";
        model->setWay(c.picked);
        EXPECT_EQ(model->note(), QString());
    }
}

// Nothing here calls finish(): the step from 119 to 120 seconds alone has to take the model from
// Recording to Writing.
TEST_F(TalkFixture, ARecordingEndsByItselfAtTwoMinutes) {
    recording();
    // With words held back, heardThrough() answers false, so the model has to stay in Writing
    // after the limit instead of judging the sample.
    ear->late = QStringLiteral("last words");
    EXPECT_EQ(model->microphone(), "Desk Microphone");
    advance(119s);
    // No buffer has been played, so this count comes from the clock and not from the length of the
    // sound received.
    EXPECT_EQ(model->seconds(), 119);
    EXPECT_EQ(model->phase(), Phase::Recording);
    advance(1s);
    EXPECT_EQ(model->seconds(), 120);
    EXPECT_EQ(model->phase(), Phase::Writing);
    // The microphone is given back as soon as the time is up, though the ear still owes its last
    // words.
    EXPECT_FALSE(inputOpen);
}

TEST_F(TalkFixture, SilentAfterMoreThanThreeSecondsWithoutSound) {
    recording();
    // A level of 0.0004 does not count as sound. The ten buffers also move the clock by 10 × 21 =
    // 210 ms.
    plays(0.0004F, 10);
    advance(3s);
    // 3.21 seconds have passed here and the model is not silent yet; at 4.21 it is. The limit is
    // therefore not kept to the millisecond, and a test between those two points would need care.
    EXPECT_FALSE(model->silent());
    advance(1s);
    EXPECT_TRUE(model->silent());
    // One buffer with sound is enough to take the warning back at once. Its samples all have the
    // same value, so its level is 0.01 whether taken as a peak or as a mean.
    plays(0.01F);
    EXPECT_FALSE(model->silent());
    EXPECT_FLOAT_EQ(model->level(), 0.01F);
}

// Shows which reason wins when several apply. Five words are too few, yet without sound the note
// speaks of the microphone; with sound and no words it speaks of the language, unless the ear has
// reported an error about its model. The 24 words lie one below the number that is enough.
TEST_F(TalkFixture, TheCheckOfASample) {
    struct Case {
        const char* name;
        float level;
        QString heard;
        bool noModelError;
        QString note;
    };
    const Case cases[] = {
        {"24 words", 0.1F, wordsOf(24), false,
         "That was a little short to learn from (24 words). Half a minute is plenty; try once more."},
        {"no sound, though words came", 0.0004F, wordsOf(5), false,
         "No sound came from Desk Microphone. Choose another microphone in your sound settings, or pick another way "
         "above."},
        {"no words", 0.1F, QString(), false,
         "I heard sound from Desk Microphone, but no words in English. Speak English, a little closer to the "
         "microphone."},
        {"no words, no model", 0.1F, QString(), true, TalkTexts::noModel(QStringLiteral("English"))},
    };
    // A style that is already there must survive each failed sample; the text is compared after
    // every case.
    prompter.setTalk(QStringLiteral("Kept as it was."));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No cancel is needed between rounds, because a judged sample leaves the model in Idle,
        // from where a new recording can start.
        recording();
        plays(c.level, 3);
        if (!c.heard.isEmpty()) {
            hears(c.heard);
        }
        if (c.noModelError) {
            // The error does not end the recording by itself: finish() still leads to Writing and
            // the usual wait. It only changes which note the sample without words gets.
            ear->onError(HearingError{QStringLiteral("ReadEar"), 2, QStringLiteral("no model")});
            testsupport::drainEvents();
        }
        model->finish();
        // A step of quiet goes to the ear before the sample is judged.
        advance(TalkModel::catchUpEvery - 1ms);
        // One millisecond before the first look at the ear the sample is still unjudged, even
        // though this ear has nothing left to hand over.
        EXPECT_EQ(model->phase(), Phase::Writing);
        advance(1ms);
        EXPECT_EQ(model->phase(), Phase::Idle);
        EXPECT_EQ(model->note(), c.note);
        EXPECT_EQ(prompter.talk(), "Kept as it was.");
        EXPECT_TRUE(ear->stopped);
    }
}

// The counterpart of the 24-word case: 25 words are enough, and the check for sound does not hold
// them back although the level is lower than in the silent case above.
TEST_F(TalkFixture, TwentyFiveWordsGoToTheAIWhateverTheSound) {
    // At least one AI has to be linked. With an empty list the model keeps the user's words
    // instead and makes no writer.
    linked = {PrompterModel::haiku};
    recording();
    plays(0.0001F, 3);
    hears(wordsOf(25));
    model->finish();
    advance(TalkModel::catchUpEvery);
    EXPECT_EQ(model->phase(), Phase::Writing);
    // `writer` is a QPointer: null until makeAI has run, and null again once the model has let its
    // back-end go. It has to be checked before it is used.
    ASSERT_TRUE(writer);
    ASSERT_EQ(writer->sent.size(), 1);
    // No measured pace stands between the transcript and the closing line, since these three
    // buffers last only 63 ms and gave none.
    EXPECT_EQ(writer->sent.first().second, "TRANSCRIPT\n" + wordsOf(25) + "\n\nNow write how they talk.");
}

// The sample is judged once the ear's last words are in, however late a
// busy computer hands them over: an ear still behind the sound, and one that
// has heard it through but not given its words yet.
TEST_F(TalkFixture, TheLastWordsAreWaitedForToTheSamplesEnd) {
    // `late` puts the ear behind before finish(); `caughtUp` later brings the missing words in and
    // lets heardThrough() answer true.
    struct Case {
        const char* name;
        std::function<void(styletests::FakeEar&)> late;
        std::function<void(TalkFixture&)> caughtUp;
    };
    const Case cases[] = {
        {"behind the sound", [](styletests::FakeEar& ear) { ear.behind = std::chrono::duration<double>(2.5); },
         [](TalkFixture& f) {
             // These words come for generation 0, like the first 20, and replace them. The
             // transcript therefore has 26 words and not 46.
             f.hears(wordsOf(26));
             f.ear->behind = std::chrono::duration<double>(0);
         }},
        {"heard through, the words not handed over", [](styletests::FakeEar& ear) { ear.late = wordsOf(26); },
         [](TalkFixture& f) { f.deliversLate(); }},
    };
    linked = {PrompterModel::haiku};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Twenty words fall short of the 25 needed, so a sample judged too early would end with
        // the note about its length and no writer would appear.
        spokenWith(wordsOf(20), c.late);
        // The ear has already been given the three buffers of speech. Taking them off leaves only
        // the quiet that the model feeds after finish().
        const double heardBefore = ear->seconds;
        model->finish();
        // Five seconds cover many looks at the ear but stay below the twenty after which the model
        // gives up.
        advance(5s);
        EXPECT_EQ(model->phase(), Phase::Writing);
        EXPECT_FALSE(ear->stopped) << "the ear is not stopped while its words are still coming";
        EXPECT_NEAR(ear->seconds - heardBefore, 5.0, 0.15) << "the quiet after the sample is fed as it goes";
        EXPECT_FALSE(writer);
        c.caughtUp(*this);
        // caughtUp runs pending events but does not move the clock, and the ear is looked at only
        // every catchUpEvery. Having the words is thus not enough until the next step.
        EXPECT_FALSE(writer) << "judged before the ear was looked at again";
        advance(TalkModel::catchUpEvery);
        EXPECT_TRUE(ear->stopped);
        ASSERT_TRUE(writer);
        ASSERT_EQ(writer->sent.size(), 1);
        EXPECT_EQ(writer->sent.first().second, "TRANSCRIPT\n" + wordsOf(26) + "\n\nNow write how they talk.")
            << "the words heard late are in";
        // Cancelling drops the back-end, and the drained events let it be deleted. Without that,
        // `writer` could still point to it when the next round expects none.
        model->cancel();
        testsupport::drainEvents();
    }
}

// Words that never come are waited for twenty seconds; then the sample
// ends with the reason, and the words heard until then stay shown.
TEST_F(TalkFixture, LastWordsThatNeverComeAreWaitedForTwentySeconds) {
    struct Case {
        const char* name;
        // What is set here stays as it is: FakeEar adds up the quiet it is given but lowers
        // neither `behind` nor `late`, so the ear does not catch up.
        std::function<void(styletests::FakeEar&)> late;
    };
    const Case cases[] = {
        {"behind the sound", [](styletests::FakeEar& ear) { ear.behind = std::chrono::duration<double>(30); }},
        {"heard through, the words never handed over",
         [](styletests::FakeEar& ear) { ear.late = QStringLiteral("never"); }},
    };
    linked = {PrompterModel::haiku};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Thirty words would be enough for the AI, so only the missing end of the sample can be
        // what keeps it from being sent.
        spokenWith(wordsOf(30), c.late);
        model->finish();
        // advance() takes milliseconds, hence the cast. One millisecond short of the limit the
        // model must still be waiting, with the ear running.
        advance(std::chrono::duration_cast<platform::Milliseconds>(Hearing::longestCatchUp) - 1ms);
        EXPECT_EQ(model->phase(), Phase::Writing);
        EXPECT_FALSE(ear->stopped);
        advance(1ms);
        EXPECT_EQ(model->phase(), Phase::Idle);
        EXPECT_TRUE(ear->stopped);
        EXPECT_EQ(model->note(),
                  "This computer was too busy to finish turning your sample into words: its last words still hadn't "
                  "come in 20 seconds after it ended. Try once more when less is running.");
        EXPECT_EQ(model->heard(), wordsOf(30));
        EXPECT_FALSE(writer) << "a sample without its last words went to the AI";
    }
}

// A generation's newest text replaces its earlier one, and the joined text goes by generation
// number, not by arrival: 2 comes first here and ends up last. The empty text for 1 is replaced by
// "second" in the same way.
TEST_F(TalkFixture, GenerationsAreJoinedInOrderAndLateOnesIgnored) {
    recording();
    hears(QStringLiteral("third"), 2);
    hears(QStringLiteral("fir"), 0);
    hears(QStringLiteral("first"), 0);
    hears(QString(), 1);
    hears(QStringLiteral("second"), 1);
    EXPECT_EQ(model->heard(), "first second third");
    model->cancel();
    // `transcript` is still the handler of the cancelled recording, so this text arrives as a real
    // ear's late one would. It is dropped, while the words heard before stay readable.
    hears(QStringLiteral("after"), 3);
    EXPECT_EQ(model->heard(), "first second third");
}

TEST_F(TalkFixture, TheOtherLanguageOfTheCall) {
    model->otherLanguage();
    EXPECT_EQ(model->language(), "en-US") << "a call of one language has no other";
    prompter.setLanguages(QStringLiteral("en-US"), QStringLiteral("tr-TR"));
    model->otherLanguage();
    EXPECT_EQ(model->language(), "tr-TR");
    recording();
    // The locale is noted when the model asks for an ear, which shows that the choice reaches the
    // recognition and not just the label.
    EXPECT_EQ(earLocale, "tr-TR");
    model->cancel();
    // The chosen tr-TR is gone from the call. The choice does not pass to de-DE, the new second
    // language, but returns to the first.
    prompter.setLanguages(QStringLiteral("en-US"), QStringLiteral("de-DE"));
    EXPECT_EQ(model->language(), "en-US") << "a language no longer in the call falls back to the user's own";
}

TEST_F(TalkFixture, TheDescriptionAsksWithTheRulesAndThePace) {
    linked = {PrompterModel::haiku, PrompterModel::codex};
    prompter.setLanguages(QStringLiteral("tr-TR"), QStringLiteral("en-US"));
    EXPECT_EQ(model->reader(), Provider(Provider::claude));
    // describe() takes a transcript directly, so the description can be tested without a
    // microphone or an ear.
    model->describe(QStringLiteral("so I said it"));
    testsupport::drainEvents();
    ASSERT_TRUE(writer);
    // The description is wanted in Turkish, the user's own language and the first of the two, not
    // in the other one of the call.
    EXPECT_EQ(writer->rules, TalkTexts::describeRules(QStringLiteral("Turkish")));
    EXPECT_TRUE(writer->rules.startsWith("You write down how one person talks, for another AI"));
    EXPECT_TRUE(writer->rules.endsWith(
        "\n\nWrite in Turkish, in the first person (\"I\u2026\"), as 4 to 6 short plain lines, at most 110 words, no "
        "heading, no markdown. Leave out names, companies, numbers and anything private."));
    // FakeWriter looks for the folder inside start(), because by the end of the description it is
    // gone and could no longer be checked.
    EXPECT_TRUE(writer->homeExisted) << "the AI was given no private working folder";
    // Copied before the answer: the answer ends the description, and the writer that holds this
    // string goes with it.
    const QString home = writer->home;
    writer->answer(QStringLiteral("  I keep it short.\nI say so a lot.\n"));
    testsupport::drainEvents();
    // Blanks around the answer are cut off; the line break inside it stays.
    EXPECT_EQ(prompter.talk(), "I keep it short.\nI say so a lot.");
    EXPECT_EQ(defaults.string("prompter.talk"), prompter.talk());
    EXPECT_EQ(model->note(), "");
    EXPECT_EQ(model->phase(), Phase::Idle);
    EXPECT_FALSE(QFileInfo::exists(home)) << "the working folder was left behind";

    // The description above had no sound to measure, so the message with a pace is built here
    // directly from the texts: 150 and 8 go in through forAI() and appear as a section between
    // transcript and request.
    Measured pace;
    pace.perMinute = 150;
    pace.perBreath = 8;
    EXPECT_EQ(TalkTexts::describeMessage(QStringLiteral("hello"), pace.forAI()),
              "TRANSCRIPT\nhello\n\nMEASURED FROM THE SOUND\nAbout 150 words a minute, about 8 words between "
              "pauses.\n\nNow write how they talk.");
}

// However the AI fails, the result is the same: the user's words become the style, quoted under an
// introducing line, with one common note. An answer of nothing but an em dash and blanks counts as
// a failure too.
TEST_F(TalkFixture, WithoutAnAnswerTheUsersOwnWordsAreKept) {
    // Longer than what is kept: of the 1000 letters the style takes the first 900.
    const QString long1000 = QString(1000, u'a');
    const QString kept =
        "This is how I really talk, written down as I said it:\n\u201C" + QString(900, u'a') + "\u201D";
    struct Case {
        const char* name;
        QList<PrompterModel> linked;
        bool refuse;
        std::function<void(TalkFixture&)> then;
    };
    const Case cases[] = {
        {"no AI linked", {}, false, {}},
        {"the start fails", {PrompterModel::gemini}, true, {}},
        {"an em dash",
         {PrompterModel::gemini},
         false,
         [](TalkFixture& f) { f.writer->answer(QStringLiteral(" \u2014 \n")); }},
        {"a failure", {PrompterModel::gemini}, false, [](TalkFixture& f) { f.writer->onFail(QStringLiteral("no")); }},
        {"60 s without an answer",
         {PrompterModel::gemini},
         false,
         [](TalkFixture& f) {
             // The wait for an answer runs on the virtual clock; at 59 seconds the description
             // must still be open.
             f.advance(59s);
             EXPECT_EQ(f.model->phase(), Phase::Writing);
             f.advance(1s);
             // An answer after the limit is dropped.
             if (f.writer) {
                 // The model may have deleted the writer by now, hence the check. If it is still
                 // there, its answer must not replace the words already kept.
                 f.writer->answer(QStringLiteral("Too late."));
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        linked = c.linked;
        // makeAI copies this flag into the writer it makes, so it has to be set before describe().
        refuseStart = c.refuse;
        // The earlier style is replaced as a whole, including its "From now on" line; none of it
        // appears in the expected text.
        prompter.setTalk(QStringLiteral("Earlier.\nFrom now on: warmer, and ask back more often."));
        model->describe(long1000);
        testsupport::drainEvents();
        if (c.then) {
            c.then(*this);
        }
        testsupport::drainEvents();
        EXPECT_EQ(prompter.talk(), kept);
        EXPECT_EQ(model->note(), "Your AI didn't answer, so your own words are kept as the example. That works too.");
        EXPECT_EQ(model->phase(), Phase::Idle);
    }
    EXPECT_FALSE(writer) << "the back-end outlived its description";
}

TEST_F(TalkFixture, CancellingTheDescriptionLeavesTheStyleAlone) {
    linked = {PrompterModel::haiku};
    prompter.setTalk(QStringLiteral("Before."));
    model->describe(QStringLiteral("words"));
    testsupport::drainEvents();
    ASSERT_TRUE(writer);
    model->cancel();
    // Read before any events are drained: cancel() stops the back-end, and its deletion may follow
    // with the next events, after which this pointer would be null.
    EXPECT_TRUE(writer->stopped);
    // An answer already on its way when the user cancels must be ignored, or it would overwrite a
    // style the user chose to keep.
    writer->answer(QStringLiteral("After."));
    testsupport::drainEvents();
    EXPECT_EQ(prompter.talk(), "Before.");
    EXPECT_EQ(model->phase(), Phase::Idle);
}

TEST_F(TalkFixture, RefinementsSwitchLinesInTheStyleText) {
    const QString formal = TalkChange(TalkChange::formal).line();
    const QString casual = TalkChange(TalkChange::casual).line();
    // The text starts with the casual line because formal and casual exclude each other: switching
    // one on takes the other's line out, and the user's own line stays.
    model->setTalk(QStringLiteral("I talk fast.\n") + casual);
    model->toggle(TalkChange::formal);
    EXPECT_EQ(prompter.talk(), "I talk fast.\n" + formal);
    EXPECT_TRUE(model->has(TalkChange::formal));
    EXPECT_FALSE(model->has(TalkChange::casual));
    model->toggle(TalkChange::formal);
    EXPECT_EQ(prompter.talk(), "I talk fast.");
    // Casual and clean do not exclude each other, so both lines stay, in the order in which they
    // were switched on.
    model->toggle(TalkChange::casual);
    model->toggle(TalkChange::clean);
    EXPECT_EQ(prompter.talk(), "I talk fast.\n" + casual + "\nFrom now on: leave out my filler words.");
    EXPECT_EQ(defaults.string("prompter.talk"), prompter.talk());
    // A line inside a longer one is found, but only whole lines go.
    model->setTalk("  Note: " + formal + "\n\n");
    EXPECT_TRUE(model->has(TalkChange::formal));
    model->toggle(TalkChange::formal);
    // has() was true, so the toggle tries to remove the line and does not add a second one. No
    // whole line matches, so all that changes are the blanks around the text.
    EXPECT_EQ(prompter.talk(), "Note: " + formal);
}

TEST_F(TalkFixture, TheQuestionIsCopiedAndTheAnswerPastedBack) {
    prompter.setLanguages(QStringLiteral("de-DE"), std::nullopt);
    model->open(QStringLiteral("https://claude.ai/new"));
    // The clipboard is an optional, and an empty one equals no text, so this also shows that
    // something was copied at all.
    EXPECT_EQ(desk->clipboard, model->question());
    EXPECT_TRUE(model->question().contains("\n\nAnswer in German, under 150 words"));
    EXPECT_EQ(desk->opened, QList<QUrl>{QUrl(QStringLiteral("https://claude.ai/new"))});
    EXPECT_TRUE(model->copied());
    // "Copied" is shown for 2.5 seconds: still there at 2499 ms, gone one millisecond later.
    advance(2499ms);
    EXPECT_TRUE(model->copied());
    advance(1ms);
    EXPECT_FALSE(model->copied());

    struct Case {
        std::optional<QString> clipboard;
        QString note;
        QString talk;
    };
    // Longer than a style may be: a pasted answer is cut to its first 4000 characters.
    const QString answer(5000, u'x');
    const Case cases[] = {
        {std::nullopt, "The clipboard is empty. Copy the AI's answer first.", "Mine."},
        {QStringLiteral(" \n "), "The clipboard is empty. Copy the AI's answer first.", "Mine."},
        {"\n  " + model->question() + "  \n", "That's still the question. Ask it, then copy the answer.", "Mine."},
        {answer, "", QString(4000, u'x')},
    };
    for (const Case& c : cases) {
        // Put back for each case, so that "Mine." afterwards means this paste was refused. The
        // question is recognised even with blanks around it, and only the last case replaces the
        // text.
        model->setTalk(QStringLiteral("Mine."));
        desk->clipboard = c.clipboard;
        model->paste();
        EXPECT_EQ(model->note(), c.note);
        EXPECT_EQ(prompter.talk(), c.talk);
        EXPECT_EQ(model->way(), TalkModel::Way::Say);
    }
}

// Without a browser the page does not open: the note says so, and that
// the question is on the clipboard all the same; a page that opens later
// takes the note away.
TEST_F(TalkFixture, AnAIPageNoBrowserOpensIsToldAndTheQuestionStaysCopied) {
    // FakeDesk then reports false and does not record the address, which is why the list further
    // down holds only the second page.
    desk->browser = false;
    model->open(QStringLiteral("https://chatgpt.com/"));
    EXPECT_EQ(desk->clipboard, model->question());
    EXPECT_TRUE(model->copied());
    EXPECT_EQ(model->note(), QStringLiteral("No browser opened chatgpt.com. The question is copied: open your AI "
                                            "yourself and paste it there."));
    desk->browser = true;
    model->open(QStringLiteral("https://gemini.google.com/app"));
    EXPECT_EQ(desk->opened, QList<QUrl>{QUrl(QStringLiteral("https://gemini.google.com/app"))});
    EXPECT_EQ(model->note(), QString());
}

// On the desktop the page goes to xdg-open, which starts even where no
// browser is installed and then ends with 3: that end brings the note, and
// an opener that ends well takes it away.
TEST_F(TalkFixture, AnAIPageTheDesktopsOpenerCannotOpenIsTold) {
    // The functions that SetUp installed belonged to the first model and are gone with it. A
    // recording started here would not reach the fakes, so this test keeps to open().
    model = std::make_unique<TalkModel>(prompter, std::make_shared<DesktopTalkDesk>());
    const QString noBrowser = QStringLiteral(
        "No browser opened chatgpt.com. The question is copied: open your AI yourself and paste it there.");
    // The failing end has to come first: the second round can only show that a note is taken away
    // if the first has left one.
    for (const auto& [exitCode, note] : {std::pair{3, noBrowser}, std::pair{0, QString()}}) {
        SCOPED_TRACE(exitCode);
        const testsupport::FakeOpener opener(exitCode);
        model->open(QStringLiteral("https://chatgpt.com/"));
        // The opener runs as a process of its own in real time, so advancing the virtual clock
        // would not bring its end. The test waits for its trace first and then for the note that
        // its exit code leads to.
        ASSERT_TRUE(testsupport::runUntil([&] { return QFile::exists(opener.calls); }));
        ASSERT_TRUE(testsupport::runUntil([&] { return model->note() == note; })) << model->note().toStdString();
        EXPECT_TRUE(model->copied());
    }
}

TEST_F(TalkFixture, ADroppedDocumentBecomesTheStyleText) {
    QFile text(folder.filePath(QStringLiteral("style.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("I speak plainly.\n");
    // Closing writes the buffered text out, so the model finds the whole content when it reads the
    // file.
    text.close();
    QFile empty(folder.filePath(QStringLiteral("empty.txt")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    model->take({QUrl::fromLocalFile(empty.fileName())});
    // The file is not read within take() itself, so the test runs the event loop until the result
    // shows.
    ASSERT_TRUE(testsupport::runUntil([&] { return !model->note().isEmpty(); }));
    EXPECT_EQ(model->note(), "There's no text to read in empty.txt.");

    recording();
    model->take({QUrl::fromLocalFile(text.fileName())});
    testsupport::drainEvents();
    EXPECT_EQ(prompter.talk(), "") << "a drop during a recording was taken";
    model->cancel();

    // The same file is accepted once the recording is cancelled, so it was the recording and not
    // the file that kept it out before.
    model->take({QUrl::fromLocalFile(text.fileName())});
    ASSERT_TRUE(testsupport::runUntil([&] { return !prompter.talk().isEmpty(); }));
    // The line break at the end of the file is cut off, and the note left by the empty file goes
    // as well.
    EXPECT_EQ(prompter.talk(), "I speak plainly.");
    EXPECT_EQ(model->note(), "");
    EXPECT_EQ(model->way(), TalkModel::Way::Write);
}
