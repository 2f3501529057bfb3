// The setup card's rules as tables: which pane fills the text area, when
// the script card, the clock button and the work row show, the sign-in
// button's provider, the model after the current one, the file lists'
// hints, icons and colours, and the rows of the choices and the options.

#include "Cuewell/prompter/views/SetupCardLook.h"
#include "Cuewell/prompter/views/PanelColours.h"
#include "Cuewell/prompter/views/SetupChoices.h"
#include "Cuewell/prompter/views/SetupFiles.h"
#include "Cuewell/prompter/views/SetupLook.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "support/HandMadePdf.h"

#include <QColor>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Pane = SetupKinds::Pane;

// The starting point for most tables: a meeting with every other field at its default. Several
// tests lean on those defaults, such as Claude Sonnet as the model, screen watching on and the
// user's own voice on.
SetupCardState meeting() {
    SetupCardState state;
    state.languageTitle = QStringLiteral("English");
    return state;
}

// Differs from the meeting state in its mode alone, so a different answer between the two comes
// from the mode.
SetupCardState script() {
    SetupCardState state = meeting();
    state.mode = PrompterMode::script;
    return state;
}

// Serves for the deck, its chip and the work row alike, because the rules tested here ask only
// whether a view is set.
const PrompterHost::View someView{QUrl(QStringLiteral("qrc:/host/View.qml")), nullptr};

// The braces at the call hold plain enum values; each one is turned into a PrompterModel as it is
// appended.
QList<PrompterModel> models(std::initializer_list<PrompterModel::Value> values) {
    QList<PrompterModel> list;
    for (const PrompterModel::Value value : values) {
        list.append(value);
    }
    return list;
}

}  // namespace

TEST(SetupCardLook, TheLeftPaneFollowsOptionsBeforeTalkBeforeBriefsBeforeTheBrief) {
    struct Case {
        bool options, talk, briefs;
        Pane tidy, full;
    };
    // The tidy card puts the options first, then the talk, then the briefs, with the brief left
    // when nothing is open. The full card pays no heed to the options flag: with options and
    // briefs both set, the tidy pane is Options and the full one is Briefs.
    const Case cases[] = {
        {false, false, false, Pane::Brief, Pane::Brief},  {false, false, true, Pane::Briefs, Pane::Briefs},
        {false, true, false, Pane::Talk, Pane::Talk},     {false, true, true, Pane::Talk, Pane::Talk},
        {true, false, false, Pane::Options, Pane::Brief}, {true, false, true, Pane::Options, Pane::Briefs},
        {true, true, true, Pane::Options, Pane::Talk},
    };
    for (const Case& c : cases) {
        SetupCardState state = meeting();
        state.showOptions = c.options;
        state.showTalk = c.talk;
        state.showBriefs = c.briefs;
        SCOPED_TRACE(testing::Message() << c.options << c.talk << c.briefs);
        EXPECT_EQ(setupcard::pane(state), c.tidy);
        EXPECT_EQ(setupcard::fullPane(state), c.full);
        // The same flags stay set, so this shows that script mode overrules each of them in both
        // cards.
        state.mode = PrompterMode::script;
        EXPECT_EQ(setupcard::pane(state), Pane::Script);
        EXPECT_EQ(setupcard::fullPane(state), Pane::Script);
    }
}

TEST(SetupCardLook, TheScriptCardNeedsTalksAndAnswersInTalksOrALoadedDeck) {
    struct Case {
        bool deck, answers, chip, card;
    };
    // The card needs a deck and, besides it, either answers during the talk or the deck's chip. In
    // the first row both of those are there without a deck, and in the second a deck stands alone;
    // neither gives a card.
    const Case cases[] = {
        {false, true, true, false}, {true, false, false, false}, {true, true, false, true},
        {true, false, true, true},  {true, true, true, true},
    };
    for (const Case& c : cases) {
        SetupCardState state = script();
        if (c.deck) {
            state.deck = someView;
        }
        state.answersInTalk = c.answers;
        if (c.chip) {
            state.deckChip = someView;
        }
        SCOPED_TRACE(testing::Message() << c.deck << c.answers << c.chip);
        EXPECT_EQ(setupcard::scriptCard(state), c.card);
        const QVariantMap tidy = setupcard::tidy(state);
        EXPECT_EQ(tidy.value("scriptCard").toBool(), c.card);
        // Without the card the fill is white at zero opacity, not a missing value, so the colour
        // can be read either way.
        EXPECT_EQ(tidy.value("scriptFill").value<QColor>(), panelcolours::white(c.card ? 0.06 : 0));
        // The words go by the deck alone and not by the card: in the second row there is no card,
        // yet the text already asks for slides.
        EXPECT_EQ(tidy.value("scriptPlaceholder").toString(),
                  c.deck ? u"Drop your slides here, or paste what you'll say. It scrolls as you talk."
                         : u"Paste what you'll say, or drop a text or PDF file here.");
    }
}

TEST(SetupCardLook, TheClockButtonAndTheWorkRowGiveWayToOpenPanels) {
    SetupCardState state = meeting();
    // With no earlier briefs there is nothing to open, so the button stays away even when asked
    // for.
    EXPECT_FALSE(setupcard::showsEarlier(state, true));
    state.briefs = {QStringLiteral("Pricing call with Acme")};
    EXPECT_TRUE(setupcard::showsEarlier(state, true));
    state.showBriefs = true;
    EXPECT_TRUE(setupcard::showsEarlier(state, true));
    // The open list doesn't hide its own button; it is drawn in the primary colour instead.
    EXPECT_EQ(setupcard::tidy(state).value("earlierColour").value<QColor>(), Palette::dark().primary);
    state.showOptions = true;
    // The second argument tells whether open options hide the button. With true they do; with
    // false, which suits a card that leaves the options flag out of its pane, the button stays.
    EXPECT_FALSE(setupcard::showsEarlier(state, true));
    EXPECT_TRUE(setupcard::showsEarlier(state, false));
    state.showOptions = false;
    state.showTalk = true;
    // The talk panel hides the button whichever way the second argument is set.
    EXPECT_FALSE(setupcard::showsEarlier(state, true));
    EXPECT_FALSE(setupcard::showsEarlier(state, false));
    EXPECT_FALSE(setupcard::showsEarlier(script(), true));

    // Begins again from a plain meeting, so none of the panels opened above are still counted.
    state = meeting();
    EXPECT_FALSE(setupcard::showsWorkRow(state));
    state.workRow = someView;
    EXPECT_TRUE(setupcard::showsWorkRow(state));
    EXPECT_TRUE(setupcard::tidy(state).value("workRow").toMap().value("show").toBool());
    state.showTalk = true;
    EXPECT_FALSE(setupcard::tidy(state).value("workRow").toMap().value("show").toBool());
    state.showTalk = false;
    state.showOptions = true;
    EXPECT_FALSE(setupcard::showsWorkRow(state));
    // The row is not for meetings only: a talk shows it as well once the host has given one.
    state = script();
    state.workRow = someView;
    EXPECT_TRUE(setupcard::showsWorkRow(state));
}

TEST(SetupCardLook, SignInNamesTheProviderThatNeedsItInMeetingsOnly) {
    SetupCardState state = meeting();
    EXPECT_EQ(setupcard::signInTitle(state), std::nullopt);
    state.signInNeeded = ProviderKind::claude;
    EXPECT_EQ(setupcard::signInTitle(state), u"Sign in to Claude");
    state.signInNeeded = ProviderKind::codex;
    EXPECT_EQ(setupcard::header(state).value("signIn").toString(), u"Sign in to Codex");
    state.signInNeeded = ProviderKind::gemini;
    EXPECT_EQ(setupcard::signInTitle(state), u"Sign in to Gemini");
    // Gemini still needs its sign-in here. Script mode alone silences it, and the header then
    // carries an empty string where signInTitle gives no value.
    state.mode = PrompterMode::script;
    EXPECT_EQ(setupcard::header(state).value("signIn").toString(), QString());
}

TEST(SetupCardLook, StartIsOffWhileAStartIsUnderWay) {
    SetupCardState state = meeting();
    EXPECT_TRUE(setupcard::header(state).value("startEnabled").toBool());
    // Only this flag turns the button off; the status text set further down is shown as it is.
    state.starting = true;
    EXPECT_FALSE(setupcard::header(state).value("startEnabled").toBool());
    state.status = QStringLiteral("Starting…");
    EXPECT_EQ(setupcard::header(state).value("status").toString(), u"Starting…");
}

TEST(SetupCardLook, EarlierBriefsShowOnOneLine) {
    SetupCardState state = meeting();
    state.briefs = {QStringLiteral("Acme renewal\nThey want 10 % off\nHold at 5 %"), QStringLiteral("Board prep")};
    const QVariantList entries = setupcard::briefList(state).value("entries").toList();
    ASSERT_EQ(entries.size(), 2);
    // The line breaks of a brief become single spaces, so a brief of three lines takes one row in
    // the list.
    EXPECT_EQ(entries.at(0).toMap().value("label").toString(), u"Acme renewal They want 10 % off Hold at 5 %");
    // The index counts from 0 and is the brief's place in the list, so the second row carries 1.
    EXPECT_EQ(entries.at(1).toMap().value("index").toInt(), 1);
}

// The header's choices give way whole, from their end: a choice that does
// not fit hides with every one after it, so none is drawn cut through.
TEST(SetupLook, ChoicesGiveWayWholeFromTheirEnd) {
    struct Case {
        const char* name;
        QList<double> widths;
        double room;
        QList<bool> shown;
    };
    // Between shown parts goes a gap of 6, so the three take 60 + 6 + 40 + 6 + 120 = 232 and a
    // room of 231 loses the last one. A width of -1 marks a choice not asked for, which costs
    // neither width nor gap: 60 + 6 + 120 = 186. In the row with 200 in the middle, the 10 at the
    // end would fit by itself but stays hidden behind the one that didn't. The last row needs 106
    // and is given 105.7, a shortfall small enough to pass.
    const Case cases[] = {
        {"room for all", {60, 40, 120}, 232, {true, true, true}},
        {"the last one short by a point", {60, 40, 120}, 231, {true, true, false}},
        {"only the first", {60, 40, 120}, 60, {true, false, false}},
        {"no room", {60, 40, 120}, 10, {false, false, false}},
        {"a choice not asked for takes no room", {60, -1, 120}, 186, {true, false, true}},
        {"a small one after a cut one stays hidden", {60, 200, 10}, 100, {true, false, false}},
        {"rounding of the layout", {60, 40}, 105.7, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SetupLook::wholeParts(c.widths, 6, c.room), c.shown);
    }
    // The same sum as above, with the -1 passed over and its gap with it. When no part is asked
    // for the width is 0 and not a negative number left by the gap.
    EXPECT_DOUBLE_EQ(SetupLook::partsWidth({60, -1, 40, 120}, 6), 232);
    EXPECT_DOUBLE_EQ(SetupLook::partsWidth({-1}, 6), 0);
}

// A status goes beside the header's parts only where all of them and it
// fit on one line.
TEST(SetupLook, AStatusFitsBesideWhereEveryPartAndItHaveRoom) {
    EXPECT_TRUE(SetupLook::fitsBeside(232, {60, 40, 120}, 6));
    // Being 0.4 short of the 232 is forgiven, while the next line shows that a whole point is not.
    // A wider tolerance would let a status run into the parts.
    EXPECT_TRUE(SetupLook::fitsBeside(231.6, {60, 40, 120}, 6)) << "rounding of the layout";
    EXPECT_FALSE(SetupLook::fitsBeside(231, {60, 40, 120}, 6));
    EXPECT_TRUE(SetupLook::fitsBeside(186, {60, -1, 120}, 6)) << "a part not asked for takes no room";
}

TEST(SetupChoices, TheNextModelWrapsAndAMissingModelGivesTheFirst) {
    const QList<PrompterModel> offered = models({PrompterModel::haiku, PrompterModel::sonnet, PrompterModel::codex});
    PrompterModel current = PrompterModel::sonnet;
    QList<PrompterModel> presses;
    for (int i = 0; i < 3; ++i) {
        // Taking the value straight out of the optional holds only because the offered list isn't
        // empty; the last check shows the empty list giving none.
        current = *setupchoices::nextModel(offered, current);
        presses.append(current);
    }
    // Starting from Sonnet, the presses give Codex, then wrap to Haiku at the front, then come
    // back to Sonnet.
    EXPECT_EQ(presses, models({PrompterModel::codex, PrompterModel::haiku, PrompterModel::sonnet}));
    // Opus isn't offered, so there is no place to step on from, and the first one offered is
    // taken.
    EXPECT_EQ(setupchoices::nextModel(offered, PrompterModel::opus), PrompterModel(PrompterModel::haiku));
    EXPECT_EQ(setupchoices::nextModel(models({PrompterModel::gemini}), PrompterModel::gemini),
              PrompterModel(PrompterModel::gemini));
    EXPECT_EQ(setupchoices::nextModel({}, PrompterModel::sonnet), std::nullopt);
}

TEST(SetupChoices, TheModelChipTakesTheHostsNameOrTheFixedOne) {
    SetupCardState state = meeting();
    EXPECT_EQ(setupchoices::modelChip(state).value("title").toString(), u"Claude Sonnet");
    state.model = PrompterModel::codex;
    // A name given by the host wins over the fixed one. The first check has no such name and so
    // falls back to the model's own.
    state.modelTitle = QStringLiteral("OpenAI");
    EXPECT_EQ(setupchoices::modelChip(state).value("title").toString(), u"OpenAI");
    EXPECT_EQ(setupchoices::modelChip(state).value("symbol").toString(), symbolName("cpu"));
}

TEST(SetupChoices, TheColumnHasMeetingRowsOrScriptRows) {
    SetupCardState state = meeting();
    state.listen = false;
    QVariantMap column = setupchoices::column(state);
    EXPECT_TRUE(column.value("meeting").toBool());
    // The whole map is compared, so a key added to or dropped from this row fails here as well as
    // a wrong value.
    EXPECT_EQ(column.value("listen").toMap(),
              (QVariantMap{{"title", "Off"}, {"symbol", symbolName("ear")}, {"on", false}}));
    EXPECT_EQ(column.value("watch").toMap().value("title").toString(), u"On");
    EXPECT_EQ(column.value("language").toString(), u"English");

    state = script();
    column = setupchoices::column(state);
    EXPECT_FALSE(column.value("meeting").toBool());
    // With no language chosen for the script, the row says where it will be taken from, in the
    // muted colour. Once one is set, below, it shows under its own name in the primary colour.
    EXPECT_EQ(column.value("scriptLanguage").toString(), u"Read from your text");
    EXPECT_EQ(column.value("scriptLanguageColour").value<QColor>(), Palette::dark().muted);
    EXPECT_FALSE(column.value("deck").toBool());
    state.scriptLanguage = QStringLiteral("tr-TR");
    state.deck = someView;
    column = setupchoices::column(state);
    EXPECT_EQ(column.value("scriptLanguage").toString(), u"Türkçe");
    EXPECT_EQ(column.value("scriptLanguageColour").value<QColor>(), Palette::dark().primary);
    EXPECT_TRUE(column.value("deck").toBool());
    EXPECT_TRUE(column.value("deckCard").toMap().value("show").toBool());
}

TEST(SetupChoices, MoreSettingsReadsBackToTheBriefWhileAPanelIsOpen) {
    SetupCardState state = meeting();
    EXPECT_EQ(setupchoices::moreSettings(state).value("title").toString(), u"More settings");
    EXPECT_EQ(setupchoices::moreSettings(state).value("fill").value<QColor>(), panelcolours::white(0.09));
    // Exactly one of the two panels is open in each round, so each is shown to be enough by
    // itself.
    for (const bool options : {true, false}) {
        state.showOptions = options;
        state.showTalk = !options;
        const QVariantMap more = setupchoices::moreSettings(state);
        EXPECT_EQ(more.value("title").toString(), u"Back to the brief");
        EXPECT_TRUE(more.value("open").toBool());
        EXPECT_EQ(more.value("fill").value<QColor>(), panelcolours::white(0.14));
    }
}

TEST(SetupChoices, OptionRowsShowByTheHostAndTheLanguages) {
    struct Case {
        bool openYou, other, myVoice, key;
        bool languages, cues, chevron, voice;
    };
    // The languages row and the chevron appear only in the row where openYou is set. The cues row
    // follows the second language. The voice row needs both the user's own voice and a stored key:
    // the second case has only the key, the third only the voice, and neither shows it.
    const Case cases[] = {
        {false, false, false, false, false, false, false, false},
        {true, true, false, true, true, true, true, false},
        {false, true, true, false, false, true, false, false},
        {false, false, true, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SetupCardState state = meeting();
        state.openYou = c.openYou;
        if (c.other) {
            state.other = QStringLiteral("tr-TR");
        }
        state.myVoice = c.myVoice;
        state.hasElevenKey = c.key;
        SCOPED_TRACE(testing::Message() << c.openYou << c.other << c.myVoice << c.key);
        const QVariantMap options = setupchoices::options(state);
        EXPECT_EQ(options.value("languages").toBool(), c.languages);
        // A second language is added after the first with a dot between them; with none, the first
        // stands alone and no dot trails behind it.
        EXPECT_EQ(options.value("languagesText").toString(), c.other ? u"English · Türkçe" : u"English");
        EXPECT_EQ(options.value("cues").toBool(), c.cues);
        EXPECT_EQ(options.value("cuesTitle").toString(), u"Your cues in English");
        EXPECT_EQ(options.value("talkChevron").toBool(), c.chevron);
        EXPECT_EQ(options.value("voice").toBool(), c.voice);
        // The hearing on this computer is named as the live strip names it.
        EXPECT_EQ(options.value("onDevice").toString(), u"On-device · free");
    }
}

TEST(SetupChoices, TheKeyControlsFollowTheEngineAndTheStoredKey) {
    struct Case {
        QString engine;
        bool key, field, forget;
        const char* fullHearing;
    };
    // The controls appear only for the engine that needs a key, and never both at once: the field
    // while no key is stored, the forget button once there is one. The second row shows that a
    // stored key changes nothing for the on-device engine.
    const Case cases[] = {
        {QStringLiteral("apple"), false, false, false, "Hearing: On-device · free"},
        {QStringLiteral("apple"), true, false, false, "Hearing: On-device · free"},
        {QStringLiteral("elevenlabs"), false, true, false, "Hearing: ElevenLabs"},
        {QStringLiteral("elevenlabs"), true, false, true, "Hearing: ElevenLabs"},
    };
    for (const Case& c : cases) {
        SetupCardState state = meeting();
        // The lookup gives an optional, and value() throws for a name it doesn't know, so a
        // mistyped engine fails the test instead of quietly testing another one.
        state.engine = promptersets::engineFromRawValue(c.engine).value();
        state.hasElevenKey = c.key;
        SCOPED_TRACE(c.engine.toStdString() + (c.key ? " key" : ""));
        const QVariantMap options = setupchoices::options(state);
        EXPECT_EQ(options.value("keyField").toBool(), c.field);
        EXPECT_EQ(options.value("keyForget").toBool(), c.forget);
        EXPECT_EQ(options.value("talkButton").toString(), u"Set it up");
        // The full card must give the same two answers as the options above, so that a key can be
        // stored or forgotten from either.
        const QVariantMap full = setupcard::full(state);
        EXPECT_EQ(full.value("keyField").toBool(), c.field);
        EXPECT_EQ(full.value("keyForget").toBool(), c.forget);
        EXPECT_EQ(full.value("hearingTitle").toString(), QString::fromUtf8(c.fullHearing));
    }
}

TEST(SetupCardLook, TheFullCardShowsFocusForTalksAndCuesForCalls) {
    SetupCardState state = meeting();
    state.hasElevenKey = true;
    // Opening the talk panel does three things in this card: its chip turns on, the earlier button
    // stays away, and the voice and cues choices remain.
    state.showTalk = true;
    QVariantMap full = setupcard::full(state);
    EXPECT_FALSE(full.value("scriptFocus").toBool());
    EXPECT_TRUE(full.value("cues").toBool());
    EXPECT_EQ(full.value("cuesChip").toMap().value("title").toString(), u"Cues in English");
    EXPECT_TRUE(full.value("voice").toBool());
    EXPECT_TRUE(full.value("talk").toMap().value("on").toBool());
    EXPECT_FALSE(full.value("earlier").toBool());
    // The key is still stored, so this shows that it isn't enough without the user's own voice.
    state.myVoice = false;
    EXPECT_FALSE(setupcard::full(state).value("voice").toBool());

    state = script();
    // The key is set again for the talk, so it is the mode and not a missing key that keeps the
    // voice choice away.
    state.hasElevenKey = true;
    full = setupcard::full(state);
    EXPECT_TRUE(full.value("scriptFocus").toBool());
    EXPECT_FALSE(full.value("cues").toBool());
    EXPECT_FALSE(full.value("voice").toBool());
    EXPECT_EQ(full.value("scriptPlaceholder").toString(), u"Paste what you'll say, or drop a text or PDF file here.");

    const QVariantList modes = setupcard::header(state).value("modes").toList();
    ASSERT_EQ(modes.size(), 2);
    EXPECT_EQ(modes.at(0).toMap().value("title").toString(), u"Meeting");
    // The state is a talk, so Meeting is the mode not chosen and takes the secondary colour, while
    // the second one is black on a white fill.
    EXPECT_EQ(modes.at(0).toMap().value("colour").value<QColor>(), Palette::dark().secondary);
    EXPECT_EQ(modes.at(1).toMap().value("colour").value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(modes.at(1).toMap().value("fill").value<QColor>(), panelcolours::white());
}

TEST(SetupFiles, KindsByExtensionInAnyCase) {
    // The ending counts in any case, and only as an ending: the last path is named pdf but has no
    // dot, so it is taken as text.
    const std::pair<const char*, const char*> cases[] = {
        {"file:///tmp/Deck.PDF", "doc.richtext"}, {"file:///tmp/prices.pdf", "doc.richtext"},
        {"file:///tmp/notes.txt", "doc.text"},    {"file:///tmp/README", "doc.text"},
        {"file:///tmp/pdf", "doc.text"},
    };
    for (const auto& [url, symbol] : cases) {
        EXPECT_EQ(setupfiles::symbolOf(QUrl(QString::fromLatin1(url))), symbolName(symbol)) << url;
    }
}

// A file there to read is a PDF by what it holds: its name is the hint
// only for a file that is gone.
TEST(SetupFiles, AFileThereIsAPdfByWhatItHolds) {
    QTemporaryDir folder;
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* symbol;
    };
    // No name here tells the truth about its contents: two PDFs carry no ending or a foreign one,
    // and a plain text is named as a PDF. The bytes must decide each time.
    const QList<Case> cases{
        {"report", testsupport::handMadePdf({{}}), "doc.richtext"},
        {"slides.bin", testsupport::handMadePdf({{}}), "doc.richtext"},
        {"notes.pdf", "Plain words under a PDF's name", "doc.text"},
    };
    for (const Case& each : cases) {
        const QString path = folder.filePath(QString::fromLatin1(each.name));
        ASSERT_TRUE(testsupport::writeFile(path, each.bytes));
        EXPECT_EQ(setupfiles::symbolOf(QUrl::fromLocalFile(path)), symbolName(each.symbol)) << each.name;
    }
}

TEST(SetupFiles, RemovingTakesEveryEqualEntryAndKeepsTheOrder) {
    const QUrl a(QStringLiteral("file:///tmp/a.pdf"));
    const QUrl b(QStringLiteral("file:///tmp/b.txt"));
    const QUrl c(QStringLiteral("file:///tmp/c.txt"));
    // The file stands in the list twice and both entries go, while the other two keep their order.
    // Removing one that isn't there, below, changes nothing.
    EXPECT_EQ(setupfiles::without({a, b, a, c}, a), (QList<QUrl>{b, c}));
    EXPECT_EQ(setupfiles::without({a, b}, c), (QList<QUrl>{a, b}));
}

TEST(SetupFiles, TheLineHintsFollowTheModeTheScriptAndTheDrag) {
    struct Case {
        bool script, written, target;
        const char* hint;
        const char* symbol;
    };
    // In a meeting a drag over the card changes both the words and the symbol. In a talk it
    // changes the symbol only, and the words depend on whether anything is written in the script
    // yet.
    const Case cases[] = {
        {false, false, false, "Drop your deck, notes or pricing anywhere here", "paperclip"},
        {false, false, true, "Let go — it reads them before the call", "arrow.down.circle.fill"},
        {true, false, false, "For their questions: after your talk, drop reports or prices here too", "paperclip"},
        {true, false, true, "For their questions: after your talk, drop reports or prices here too",
         "arrow.down.circle.fill"},
        {true, true, false, "For their questions: drop reports, prices, anything it should know", "paperclip"},
    };
    for (const Case& c : cases) {
        SetupCardState state = c.script ? script() : meeting();
        state.script = c.written ? QStringLiteral("Good morning") : QString();
        state.target = c.target;
        SCOPED_TRACE(c.hint);
        const QVariantMap line = setupfiles::line(state);
        EXPECT_EQ(line.value("hint").toString(), QString::fromUtf8(c.hint));
        EXPECT_EQ(line.value("symbol").toString(), symbolName(c.symbol));
        // The symbol and the hint share one colour, chosen by the drag alone and not by the mode.
        const QColor colour = c.target ? Palette::dark().primary : Palette::dark().muted;
        EXPECT_EQ(line.value("symbolColour").value<QColor>(), colour);
        EXPECT_EQ(line.value("hintColour").value<QColor>(), colour);
        // No files have been added in any of these cases, so the summary must be empty beside the
        // hint.
        EXPECT_EQ(line.value("summary").toString(), QString());
    }
}

TEST(SetupFiles, ChipsMarkUnreadableFilesAndTheSummaryShowsWithFiles) {
    const QUrl deck(QStringLiteral("file:///tmp/deck.pdf"));
    const QUrl scan(QStringLiteral("file:///tmp/scan.pdf"));
    SetupCardState state = meeting();
    // The summary is set before there are any files, to show that both layouts hold it back until
    // there is one to speak of.
    state.filesSummary = QStringLiteral("All read");
    EXPECT_EQ(setupfiles::line(state).value("summary").toString(), QString());
    EXPECT_EQ(setupfiles::row(state).value("summary").toString(), QString());
    EXPECT_TRUE(setupfiles::row(state).value("empty").toBool());

    state.context = {deck, scan};
    // The scan is in both lists: it keeps its chip and its place, but gets the warning colour, and
    // its tooltip gives the reason in place of the file's name.
    state.unreadable = {scan};
    // Sizes are looked up by URL and may be missing. The scan has none, so its chip carries an
    // empty size.
    state.fileSizes = {{deck, QStringLiteral("12 pages")}};
    const QVariantList chips = setupfiles::line(state).value("chips").toList();
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips.at(0).toMap().value("colour").value<QColor>(), Palette::dark().primary);
    EXPECT_EQ(chips.at(0).toMap().value("tooltip").toString(), u"deck.pdf");
    EXPECT_EQ(chips.at(1).toMap().value("colour").value<QColor>(), Palette::dark().warning);
    EXPECT_EQ(chips.at(1).toMap().value("tooltip").toString(), u"No text could be read in it: the AI won't know it");
    EXPECT_EQ(setupfiles::line(state).value("summary").toString(), u"All read");

    const QVariantMap row = setupfiles::row(state);
    EXPECT_FALSE(row.value("empty").toBool());
    EXPECT_EQ(row.value("chips").toList().at(0).toMap().value("size").toString(), u"12 pages");
    EXPECT_EQ(row.value("chips").toList().at(1).toMap().value("size").toString(), QString());
    EXPECT_EQ(row.value("summarySymbol").toString(), symbolName("checkmark"));
    // The symbol beside the summary follows its words: this one speaks of searching and gets the
    // magnifying glass, where the one before got the checkmark.
    state.filesSummary = QStringLiteral("Searched as the call goes");
    EXPECT_EQ(setupfiles::row(state).value("summarySymbol").toString(), symbolName("magnifyingglass"));
    EXPECT_EQ(setupfiles::row(state).value("frameColour").value<QColor>(), panelcolours::white(0.14));
    // A drag over the card brightens the frame from 0.14 to 0.5, with the files already in it left
    // as they are.
    state.target = true;
    EXPECT_EQ(setupfiles::row(state).value("frameColour").value<QColor>(), panelcolours::white(0.5));
}

TEST(SetupFiles, TheDeckChipStandsInTheLineOnlyForTalks) {
    SetupCardState state = meeting();
    // The chip is set from the start, so the first check shows that the mode holds it back, and
    // the last one that talk mode alone doesn't bring it out.
    state.deckChip = someView;
    EXPECT_FALSE(setupfiles::line(state).value("deckChip").toMap().value("show").toBool());
    state.mode = PrompterMode::script;
    EXPECT_TRUE(setupfiles::line(state).value("deckChip").toMap().value("show").toBool());
    state.deckChip.reset();
    EXPECT_FALSE(setupfiles::line(state).value("deckChip").toMap().value("show").toBool());
}

TEST(SetupLook, HintsAndNotesAreNeverSmallerThanTheKitsSmallestText) {
    const QVariantMap sizes = SetupLook::sizes();
    // The sizes are looked up by name, and a name missing from the map would read as 0, so a
    // renamed key fails here too.
    for (const char* hint : {"focusNoteSize", "lineHintSize", "rowHintSize", "summarySize"}) {
        SCOPED_TRACE(hint);
        EXPECT_GE(sizes.value(QString::fromLatin1(hint)).toDouble(), Fonts::smallest);
    }
    EXPECT_EQ(sizes.value(QStringLiteral("focusNoteOpacity")).toDouble(), 1.0)
        << "the note under Focus mode is drawn in the tertiary colour itself, not dimmed below it";
}

TEST(SetupLook, TheFocusNoteShrinksToFourFifthsOfItsSizeToStayOnOneLine) {
    const QVariantMap sizes = SetupLook::sizes();
    // The least size is checked as a share of the full one and not as a fixed number, so changing
    // the note's size means its lower bound has to move along with it.
    EXPECT_DOUBLE_EQ(sizes.value(QStringLiteral("focusNoteLeast")).toDouble(),
                     sizes.value(QStringLiteral("focusNoteSize")).toDouble() * 0.8);
}
