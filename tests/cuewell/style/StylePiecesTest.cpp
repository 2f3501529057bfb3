// The pieces of the speaking-style page: the wrapping row's placement, the
// record button in each phase, the measured chips, and what the page says
// for the model's state.

#include "TalkFixture.h"

#include "Cuewell/style/TalkTexts.h"
#include "Cuewell/style/views/FlowRow.h"
#include "Cuewell/style/views/MeasuredChips.h"
#include "Cuewell/style/views/RecordButtonLook.h"
#include "Cuewell/style/views/TalkFace.h"
#include "Cuewell/style/views/TalkViewModel.h"

using styletests::TalkFixture;
using Phase = TalkModel::Phase;
using namespace std::chrono_literals;

// Each frame is worked out by hand with a spacing of 7, used both across and down. In the first
// case two children end at 87, a third would start at 94 and end at 134, past 100, so it drops to
// y = 20 + 7 = 27. In the second, 57 + 43 is exactly 100, and only going past the width wraps. The
// child of 150 gets its own line at 17, and the next one starts at 17 + 12 + 7 = 36. In the last,
// the first line is 30 tall although its second child is 10, so the third child starts at 37.
TEST(FlowRowPlacement, ChildrenWrapAtTheWidthWithOneSpacing) {
    struct Case {
        const char* name;
        QList<QSizeF> sizes;
        double width;
        QList<QRectF> frames;
    };
    const Case cases[] = {
        {"three of 40 in 100", {{40, 20}, {40, 20}, {40, 20}}, 100, {{0, 0, 40, 20}, {47, 0, 40, 20}, {0, 27, 40, 20}}},
        {"one ending exactly at the width stays", {{50, 10}, {43, 10}}, 100, {{0, 0, 50, 10}, {57, 0, 43, 10}}},
        {"a child wider than the width sits alone",
         {{20, 10}, {150, 12}, {20, 10}},
         100,
         {{0, 0, 20, 10}, {0, 17, 150, 12}, {0, 36, 20, 10}}},
        {"lines take their tallest child",
         {{40, 30}, {40, 10}, {40, 5}},
         100,
         {{0, 0, 40, 30}, {47, 0, 40, 10}, {0, 37, 40, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FlowRow::place(c.sizes, c.width, 7), c.frames);
    }
}

TEST(FlowRowPlacement, TheSizeIsTheWidthOfferedByTheLastChildsBottom) {
    // An empty row still takes the offered width, and its height is 0 with no spacing added.
    EXPECT_EQ(FlowRow::fits({}, 240.0, 7), QSizeF(240, 0));
    EXPECT_EQ(FlowRow::fits({}, std::nullopt, 7), QSizeF(500, 0));
    // No width offered: the row wraps at 500.
    const QList<QSizeF> six(6, QSizeF(90, 20));
    // Five children of 90 with four gaps end at 478; the sixth would end at 575, past 500, so it
    // starts a second line at y = 27 and ends at 47.
    EXPECT_EQ(FlowRow::fits(six, std::nullopt, 7), QSizeF(500, 47));
    // The last child's bottom, not the tallest of its line.
    EXPECT_EQ(FlowRow::fits({{40, 10}, {40, 30}, {40, 40}, {40, 5}}, 100.0, 7), QSizeF(100, 42));
}

TEST(RecordButton, EachPhaseAndLevel) {
    struct Case {
        Phase phase;
        float level;
        double scale;
        bool busy;
        const char* symbol;
        const char* tooltip;
        double haloAlpha;
    };
    const Case cases[] = {
        {Phase::Idle, 0.5F, 0.9, false, "mic.fill", "Start talking", 0},
        {Phase::Starting, 0.0F, 0.9, true, "mic.fill", "Start talking", 0},
        {Phase::Recording, 0.0F, 1.0, false, "stop.fill", "Stop", 0.22},
        {Phase::Recording, 0.02F, 1.1, false, "stop.fill", "Stop", 0.22},
        {Phase::Recording, 0.068F, 1.34, false, "stop.fill", "Stop", 0.22},
        {Phase::Recording, 0.9F, 1.34, false, "stop.fill", "Stop", 0.22},
        {Phase::Writing, 0.3F, 0.9, true, "mic.fill", "Start talking", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const QVariantMap look = RecordButtonLook::of(c.phase, c.level);
        EXPECT_NEAR(look.value("haloScale").toDouble(), c.scale, 1e-6);
        EXPECT_EQ(look.value("busy").toBool(), c.busy);
        // Busy and enabled are opposites: Starting and Writing refuse a click, while Recording has
        // to accept one, since the same button stops it.
        EXPECT_EQ(look.value("enabled").toBool(), !c.busy);
        EXPECT_EQ(look.value("symbol").toString(), c.symbol);
        EXPECT_EQ(look.value("tooltip").toString(), c.tooltip);
        // QColor stores its channels as integers, so an alpha of 0.22 need not read back exactly;
        // hence the wider tolerance than for the scale.
        EXPECT_NEAR(look.value("haloColor").value<QColor>().alphaF(), c.haloAlpha, 0.01);
    }
}

// The first check also proves that a measurement without a filler word yields exactly two chips,
// with no empty third one.
TEST(MeasuredRow, TwoChipsAndTheFillerWhenThereIsOne) {
    Measured measured;
    measured.perMinute = 148;
    measured.perBreath = 9;
    EXPECT_EQ(MeasuredChips::of(measured), (QStringList{"148 words a minute", "9 words a breath"}));
    measured.filler = Measured::Filler{QStringLiteral("so"), 3};
    EXPECT_EQ(MeasuredChips::of(measured).last(), "\u201Cso\u201D \u00D73");
}

TEST(TalkPage, ElapsedTimeAndPhrases) {
    EXPECT_EQ(TalkFace::elapsed(5), "0:05");
    EXPECT_EQ(TalkFace::elapsed(62), "1:02");
    EXPECT_EQ(TalkFace::withTrait(QString(), "Short sentences"), "Short sentences");
    // Text of nothing but white space counts as empty, so the trait doesn't land under a blank
    // line.
    EXPECT_EQ(TalkFace::withTrait("  \n", "Short sentences"), "Short sentences");
    // Trailing line breaks are dropped before the trait is joined on with a single one, which
    // keeps one trait to a line.
    EXPECT_EQ(TalkFace::withTrait("Short sentences\n\n\n", "No buzzwords"), "Short sentences\nNo buzzwords");
    // Heard text longer than the card shows its newest words.
    QStringList counted;
    // The joined numbers come to 111 digits and 59 spaces, 170 characters. The checks below need
    // heardShown to be smaller than that, or nothing would be cut.
    for (int i = 1; i <= 60; ++i) {
        counted.append(QString::number(i));
    }
    const QString shown = TalkFace::newestWords(counted.join(u' '));
    EXPECT_TRUE(shown.startsWith(u'\u2026'));
    EXPECT_TRUE(shown.endsWith(" 59 60"));
    // The one extra character is the ellipsis, which is not counted in heardShown.
    EXPECT_LE(shown.size(), TalkFace::heardShown + 1);
    EXPECT_FALSE(shown.mid(1).startsWith(u' '));
    EXPECT_EQ(TalkFace::newestWords("a few words"), "a few words");
}

TEST_F(TalkFixture, TheSayCardFollowsTheRecording) {
    TalkViewModel page(*model);
    // Asks the page for a fresh face at each call, so a check sees the state after the step just
    // before it; a stored map would go stale.
    const auto say = [&] { return page.face().value("say").toMap(); };
    EXPECT_TRUE(say().value("ready").toBool());
    EXPECT_EQ(say().value("hint").toString(), "Half a minute, in English, just as you'd say it.");
    EXPECT_EQ(say().value("otherLanguage").toString(), "") << "a call of one language has no other";
    prompter.setLanguages("en-US", "tr-TR");
    EXPECT_EQ(say().value("otherLanguage").toString(), "In Türkçe instead");
    // Four steps through the topics lead back to the first, so the index has to wrap at the end of
    // the list.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(say().value("topic").toString(), TalkTexts::topics().at(i));
        page.anotherTopic();
    }
    EXPECT_EQ(say().value("topic").toString(), TalkTexts::topics().at(0));

    recording();
    EXPECT_FALSE(page.face().value("pickerEnabled").toBool());
    EXPECT_TRUE(page.face().value("path").toList().at(0).toMap().value("lit").toBool());
    EXPECT_FALSE(page.face().value("path").toList().at(1).toMap().value("lit").toBool());
    // Until words are heard, the place for them holds the topic, so the speaker can still read it.
    EXPECT_EQ(say().value("heard").toString(), say().value("topic").toString());
    // 24 and 25 words sit on either side of the threshold where the status turns from urging on to
    // leave to stop. The first words also light the path's second step.
    hears(wordsOf(24));
    EXPECT_EQ(say().value("status").toString(), "Keep going\u2026");
    EXPECT_TRUE(page.face().value("path").toList().at(1).toMap().value("lit").toBool());
    hears(wordsOf(25));
    EXPECT_EQ(say().value("status").toString(), "Good. Stop whenever you like.");
    // Words have been fed in but no sound level, so after five seconds the missing sound takes the
    // status over, even from the praise for 25 words.
    advance(5s);
    EXPECT_EQ(say().value("elapsed").toString(), "0:05");
    EXPECT_EQ(say().value("status").toString(), "No sound from Desk Microphone yet");
    EXPECT_FALSE(say().value("showsMicrophone").toBool());

    // The host moves to another way: the recording stops.
    model->setWay(TalkModel::Way::Ask);
    // The picker is disabled during a recording, but the model can still be told to change way. It
    // must then end the recording and close the input itself.
    EXPECT_EQ(model->phase(), Phase::Idle);
    EXPECT_FALSE(inputOpen);
}

TEST_F(TalkFixture, TheRoadNamesTheReaderAndTheSpeechModel) {
    TalkViewModel page(*model);
    const auto step = [&](int i) { return page.face().value("path").toList().at(i).toMap(); };
    EXPECT_EQ(step(1).value("title").toString(), "This computer writes it down");
    EXPECT_EQ(step(2).value("title").toString(), "Your AI finds your style");
    EXPECT_EQ(step(2).value("symbol").toString(), "sparkles");
    // With no linked model the last step speaks of "Your AI" and shows a symbol; with one it takes
    // that model's name and its mark.
    linked = {PrompterModel::gemini};
    withoutModel = {"en-US"};
    // No second language is set in this test, so the title still names English after this call.
    page.otherLanguage();
    EXPECT_EQ(step(1).value("title").toString(), "No speech model for English here");
    EXPECT_EQ(step(2).value("title").toString(), "Gemini finds your style");
    EXPECT_EQ(step(2).value("markId").toString(), "gemini");
}

TEST_F(TalkFixture, ThePageEditsTheStyleText) {
    TalkViewModel page(*model);
    // The write part of the face is filled in whichever way is picked: the chips are read here
    // before pickWay(2).
    const auto chips = [&] { return page.face().value("write").toMap().value("traits").toList(); };
    page.addTrait(0);
    EXPECT_EQ(prompter.talk(), "Short sentences");
    page.addTrait(5);
    EXPECT_EQ(prompter.talk(), "Short sentences\nNo buzzwords");
    // A chip is disabled while its trait stands in the text, so the same trait can't be added
    // twice from the chips.
    EXPECT_FALSE(chips().at(0).toMap().value("enabled").toBool());
    EXPECT_FALSE(chips().at(5).toMap().value("enabled").toBool());
    EXPECT_TRUE(chips().at(1).toMap().value("enabled").toBool());
    EXPECT_TRUE(page.face().value("showsResult").toBool());
    page.toggleChange(0);
    EXPECT_TRUE(page.face().value("result").toMap().value("changes").toList().at(0).toMap().value("on").toBool());
    page.pickWay(2);
    EXPECT_FALSE(page.face().value("showsResult").toBool()) << "the write way shows its own editor";
    // Clearing must reach the stored setting as well as the page, or the old style would be back
    // at the next load.
    page.clear();
    EXPECT_EQ(defaults.string("prompter.talk"), "");
    EXPECT_FALSE(page.face().value("hasTalk").toBool());
    page.openChat(1);
    EXPECT_EQ(desk->opened.last(), QUrl("https://claude.ai/new"));
    EXPECT_EQ(page.face().value("ask").toMap().value("copyText").toString(), "Copied");
}
