// The texts, line styles, read-along rows, explanation rows, chips and
// meter of the live strip, with the values the panel must show.

#include "Cuewell/prompter/PrompterStatus.h"
#include "Cuewell/prompter/views/ControlChips.h"
#include "Cuewell/prompter/views/ExplanationLook.h"
#include "Cuewell/prompter/views/FocusLook.h"
#include "Cuewell/prompter/views/LineLook.h"
#include "Cuewell/prompter/views/PanelColours.h"
#include "Cuewell/prompter/views/PanelControls.h"
#include "Cuewell/prompter/views/StripTexts.h"

#include <QFont>

#include <gtest/gtest.h>

namespace {

// Builds the line through the real factory, then sets its two positions, both counted in words
// from the start. heard is an end position and not a length: read 2 with heard 4 means two words
// read and the next two heard.
Prompter::Line stripLineOf(PrompterKind kind, const QString& text, int read = 0, int heard = 0) {
    Prompter::Line line = Prompter::Line::make(text, kind);
    line.read = read;
    line.heardTo = heard;
    return line;
}

// Reduces the pieces to their tones, so one comparison checks the number of words, their order and
// their colouring together.
QList<PanelKinds::WordTone> tonesOf(const QList<SpokenText::Piece>& pieces) {
    QList<PanelKinds::WordTone> tones;
    for (const SpokenText::Piece& piece : pieces) {
        tones.append(piece.tone);
    }
    return tones;
}

using Tone = PanelKinds::WordTone;

}  // namespace

// With listening off the sentence points to the ask field; with it on, instant picks between the
// two listening sentences.
TEST(StripTexts, WaitingSentenceFollowsListeningAndInstant) {
    PrompterViewState state;
    state.listen = false;
    EXPECT_EQ(striptexts::waiting(state),
              u"Ask anything below — the call sees it only if you share your whole screen.");
    state.listen = true;
    state.instant = true;
    EXPECT_EQ(striptexts::waiting(state), u"Listening — what to say appears here the moment they ask.");
    state.instant = false;
    EXPECT_EQ(striptexts::waiting(state), u"Listening — a cue appears here when they ask you something.");
}

TEST(StripTexts, HintsNameTheControlUnderThePointer) {
    struct Case {
        const char* key;
        bool on;
        const char16_t* text;
    };
    const Case cases[] = {
        {"instant", true, u"Instant is on: the exact words to say. Off: a short cue, you say it your way"},
        {"instant", false, u"Instant: the exact words to say, ready to read, instead of a short cue"},
        {"listen", true, u"Hearing the call and you. Press to stop listening"},
        {"listen", false, u"Not listening. Press to hear the call and you"},
        {"watch", true, u"Follows your screen: when they show something new, you get a line on it"},
        {"watch", false, u"Off: your screen isn't looked at. Press to follow what they show"},
        {"focus", false, u"Focus: a few large words right under the camera, so your eyes stay on them"},
        {"look", true, u"Looks at your screen once, now, and tells you what matters in it"},
        {"explain", true, u"Lost the thread? What they just said and what they meant, explained below"},
        {"ask", false, u"Ask your AI anything, e.g. what's their budget? how do I say no politely?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.on ? " on" : " off"));
        PrompterViewState state;
        // All three switches take the row's value, because the key alone decides which control the
        // hint speaks of. The row {"listen", false} thus runs with instant and watch off as well.
        state.instant = state.listen = state.watch = c.on;
        state.hint = QString::fromLatin1(c.key);
        EXPECT_EQ(striptexts::hint(state), QString::fromUtf16(c.text));
    }
    PrompterViewState state;
    // A state with no key and a key that has no text, such as stop, both give nullopt rather than
    // an empty string, so the caller can tell that there is no hint to show.
    EXPECT_EQ(striptexts::hint(state), std::nullopt);
    state.hint = QStringLiteral("stop");
    EXPECT_EQ(striptexts::hint(state), std::nullopt);
}

TEST(StripTexts, StatusLineTakesTheFirstThatApplies) {
    PrompterViewState state;
    state.mode = PrompterMode::script;
    state.scriptPart = 2;
    state.scriptPartCount = 5;
    EXPECT_EQ(striptexts::status(state), u"Part 2 of 5 · follows your voice");
    // The script's part numbers are still set here; a status text goes before them.
    state.status = QStringLiteral("Reading the PDF…");
    EXPECT_EQ(striptexts::status(state), u"Reading the PDF…");

    // Starting from a fresh state drops the script mode and its part numbers, so the steps below
    // check the order outside a script: words heard, then the status, then the standing sentence.
    state = PrompterViewState();
    state.heard = QStringLiteral("so what about the budget");
    state.status = QStringLiteral("Claude Sonnet is answering");
    EXPECT_EQ(striptexts::status(state), u"so what about the budget");
    // heard keeps its text. Turning listening off is what makes the line pass over it and uncover
    // the status beneath.
    state.listen = false;
    EXPECT_EQ(striptexts::status(state), u"Claude Sonnet is answering");
    state.status.reset();
    EXPECT_EQ(striptexts::status(state), u"The call sees this only if you share your whole screen");
    // Unlike the reset above, this is a status that is present but empty. It must fall through to
    // the standing sentence too, or the line would be blank.
    state.status = QString();
    EXPECT_EQ(striptexts::status(state), u"The call sees this only if you share your whole screen");
}

TEST(StripTexts, AStatusOfTwoFindingsTakesTwoLinesAndNoMore) {
    // An empty status still counts as one line, and the last case, with two line breaks and so
    // three lines of text, is held at two.
    EXPECT_EQ(striptexts::statusLines(QString()), 1);
    EXPECT_EQ(striptexts::statusLines(QStringLiteral("Listening to the call")), 1);
    // Joined by PrompterStatus::together rather than by hand, so the count stays tied to whatever
    // separator that function puts between two findings.
    EXPECT_EQ(striptexts::statusLines(PrompterStatus::together({QStringLiteral("One."), QStringLiteral("Two.")})), 2);
    EXPECT_EQ(striptexts::statusLines(QStringLiteral("One.\nTwo.\nThree.")), 2);
}

TEST(StripTexts, SmallLabelsOfTheRows) {
    EXPECT_EQ(striptexts::backNotice(2), u"↑ 2 earlier · move the pointer away for now");
    EXPECT_EQ(striptexts::backNote(3), u"↑ 3 earlier");
    EXPECT_EQ(striptexts::nextLabel(false), u"Next");
    EXPECT_EQ(striptexts::nextLabel(true), u"Back to your text");
    // The tag is the language part in capitals, not the region: en-US gives EN. A hyphen and an
    // underscore both end the language part.
    EXPECT_EQ(striptexts::languageTag(QStringLiteral("en-US")), u"EN");
    EXPECT_EQ(striptexts::languageTag(QStringLiteral("tr-TR")), u"TR");
    EXPECT_EQ(striptexts::languageTag(QStringLiteral("tr_TR")), u"TR");
    EXPECT_EQ(striptexts::partCounter(2, 7), u"Part 2/7");
    EXPECT_EQ(striptexts::modelShortName(PrompterModel::haiku), u"Haiku");
    EXPECT_EQ(striptexts::modelShortName(PrompterModel::codex), u"Codex");
    EXPECT_EQ(striptexts::engineName(true), u"ElevenLabs");
    EXPECT_EQ(striptexts::engineName(false), u"On-device");
    EXPECT_EQ(striptexts::askPlaceholder(), u"Ask privately…");
    EXPECT_EQ(striptexts::askedHeader(QStringLiteral("their budget?")), u"You asked: their budget?");
    // Without a question the header is the bare prefix, its trailing space included.
    EXPECT_EQ(striptexts::askedHeader(std::nullopt), u"You asked: ");
}

TEST(LineLook, EachKindIsDrawnItsOwnWay) {
    struct Case {
        PrompterKind kind;
        PanelKinds::LineDrawing drawing;
        const char* symbol;
        double size;
        int weight;
        int lines;
    };
    // An empty symbol stands for a line drawn without one. The explain row repeats every value of
    // the screen row, so a change to one look alone shows up here.
    const Case cases[] = {
        {PrompterKind::say, PanelKinds::LineDrawing::Reading, "", 22, QFont::DemiBold, 2},
        {PrompterKind::note, PanelKinds::LineDrawing::Marked, "sparkle", 20, QFont::DemiBold, 2},
        {PrompterKind::reply, PanelKinds::LineDrawing::Reply, "", 16.5, QFont::Medium, 3},
        {PrompterKind::screen, PanelKinds::LineDrawing::Marked, "eye", 18, QFont::Medium, 2},
        {PrompterKind::explain, PanelKinds::LineDrawing::Marked, "eye", 18, QFont::Medium, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(prompterkind::rawValue(c.kind).toStdString());
        // The second argument is how many lines the reader has stepped back; 0 follows the newest
        // line.
        const LineLook look = LineLook::of(stripLineOf(c.kind, QStringLiteral("Tell them the price holds")), 0);
        EXPECT_EQ(look.drawing, c.drawing);
        // Qt treats a null and an empty QString as equal, so the rows without a symbol match
        // either.
        EXPECT_EQ(look.symbol, QString::fromLatin1(c.symbol));
        // Exact comparison of doubles works here because 22, 20, 18 and 16.5 all have exact binary
        // forms.
        EXPECT_EQ(look.textSize, c.size);
        EXPECT_EQ(look.textWeight, c.weight);
        EXPECT_EQ(look.maxLines, c.lines);
    }
    // Made directly and not through stripLineOf, because the header is built from the question,
    // which is the factory's third argument.
    Prompter::Line reply =
        Prompter::Line::make(QStringLiteral("About 40k"), PrompterKind::reply, QStringLiteral("what's their budget?"));
    EXPECT_EQ(LineLook::of(reply, 0).header, u"You asked: what's their budget?");
    EXPECT_EQ(LineLook::of(stripLineOf(PrompterKind::say, QStringLiteral("x")), 0).lineSpacing, 3);
}

TEST(SpokenText, ColoursWordsBySaidHeardAndRest) {
    const Prompter::Line fresh = stripLineOf(PrompterKind::say, QStringLiteral("we can start in May"));
    const SpokenText none = SpokenText::of(fresh, false);
    EXPECT_TRUE(none.said.isEmpty());
    EXPECT_TRUE(none.voice.isEmpty());
    EXPECT_EQ(none.rest, u"we can start in May");
    // Five copies of Ahead, one for each word, since nothing has been read or heard yet.
    EXPECT_EQ(tonesOf(none.pieces), QList<Tone>(5, Tone::Ahead));

    // Words 0 and 1 lie before read and are Said, words 2 and 3 lie before heardTo and are Voice,
    // and words 4 and 5 are Ahead. said and voice keep their trailing space, so the three strings
    // joined give back the whole line.
    const SpokenText lit =
        SpokenText::of(stripLineOf(PrompterKind::say, QStringLiteral("one two three four five six"), 2, 4), false);
    EXPECT_EQ(lit.said, u"one two ");
    EXPECT_EQ(lit.voice, u"three four ");
    EXPECT_EQ(lit.rest, u"five six");
    // The parentheses around the list are needed: the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ(tonesOf(lit.pieces),
              (QList<Tone>{Tone::Said, Tone::Said, Tone::Voice, Tone::Voice, Tone::Ahead, Tone::Ahead}));
    EXPECT_TRUE(lit.pieces[1].spaceAfter);
    EXPECT_FALSE(lit.pieces[5].spaceAfter);
    EXPECT_EQ(SpokenText::colour(Tone::Said), panelcolours::said());
    EXPECT_EQ(SpokenText::colour(Tone::Voice), QColor(0xF2, 0xC6, 0x6D));
    // Coming does not occur in the line above; FocusLook gives it to the rows of what comes next.
    EXPECT_EQ(SpokenText::colour(Tone::Coming), QColor(0xC8, 0xD8, 0xF6));
}

TEST(SpokenText, AReadingLineIsWindowedOnlyWhileFollowingTheNewest) {
    QStringList words;
    for (int i = 0; i < 60; ++i) {
        words << QStringLiteral("word%1").arg(i);
    }
    // Fifty of the sixty words are already read, so a window that follows the reader has words to
    // leave out. Stepped back by two, the same line must come whole. The exact width of the window
    // is left open.
    const Prompter::Line line = stripLineOf(PrompterKind::say, words.join(u' '), 50, 50);
    const LineLook following = LineLook::of(line, 0);
    const LineLook steppedBack = LineLook::of(line, 2);
    EXPECT_LT(following.spoken.pieces.size(), 60);
    EXPECT_EQ(steppedBack.spoken.pieces.size(), 60);
}

TEST(FocusLook, RowsSizeFadeAndColourTheirWords) {
    QList<Prompter::FocusRow> rows;
    // After the words come the read count, the end of the heard words and the flag that marks a
    // row as coming next. The counts are again 2 and 4 of six words, so the tones must match those
    // of SpokenText.
    rows.append({QStringLiteral("a"),
                 {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                  QStringLiteral("5"), QStringLiteral("6")},
                 2,
                 4,
                 false});
    for (int i = 1; i < 5; ++i) {
        rows.append({QStringLiteral("s%1").arg(i), {QStringLiteral("w")}, 0, 0, false});
    }
    const QList<FocusLook::Row> looks = FocusLook::rows(rows);
    ASSERT_EQ(looks.size(), 5);
    QList<Tone> tones;
    for (const FocusLook::Word& word : looks[0].words) {
        tones.append(word.tone);
    }
    EXPECT_EQ(tones, (QList<Tone>{Tone::Said, Tone::Said, Tone::Voice, Tone::Voice, Tone::Ahead, Tone::Ahead}));
    // The first row is fully opaque, the second loses 0.18 and each later one another 0.1. The
    // comparison allows a tiny error because these fractions have no exact binary form.
    const double opacities[] = {1.0, 0.82, 0.72, 0.62, 0.52};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(looks[i].opacity, opacities[i], 1e-9) << i;
        // Only the top row is large. No gap appears above any row, since none of them is marked as
        // coming next.
        EXPECT_EQ(looks[i].size, i == 0 ? 25 : 22) << i;
        EXPECT_EQ(looks[i].spaceAbove, 0) << i;
    }
    EXPECT_EQ(FocusLook::progress(rows).first(), 204);
}

TEST(FocusLook, NextRowsArePaleDimAndSetApart) {
    QList<Prompter::FocusRow> rows;
    rows.append({QStringLiteral("a"), {QStringLiteral("now")}, 1, 1, false});
    for (int i = 0; i < 6; ++i) {
        rows.append({QStringLiteral("n%1").arg(i), {QStringLiteral("later"), QStringLiteral("on")}, 0, 0, true});
    }
    const QList<FocusLook::Row> looks = FocusLook::rows(rows);
    // Seven rows go in and five come out, so the list is cut. The check is an ASSERT because the
    // indexing below relies on it.
    ASSERT_EQ(looks.size(), 5);
    // The gap belongs to the step from the current text to what comes next, so row 1 has it and
    // row 2, a next row after another, does not.
    EXPECT_EQ(looks[1].spaceAbove, 6);
    EXPECT_EQ(looks[2].spaceAbove, 0);
    for (int i = 1; i < 5; ++i) {
        // Next rows share one flat opacity in place of the stepwise fade of the current text.
        EXPECT_EQ(looks[i].opacity, 0.5);
        EXPECT_EQ(looks[i].words[0].tone, Tone::Coming);
    }
    // Dropping the current row puts a next row on top. It keeps its gap of 6 but takes the large
    // size, because the size goes by position and not by the flag.
    const QList<FocusLook::Row> steppedBack = FocusLook::rows(rows.mid(1));
    EXPECT_EQ(steppedBack[0].spaceAbove, 6);
    EXPECT_EQ(steppedBack[0].size, 25);
}

TEST(ExplanationLook, RowsLargeAndSmall) {
    // An empty explanation shows the waiting sentence; the flag picks the large or the small
    // sizes.
    const ExplanationLook waitingLarge = ExplanationLook::of(QString(), true);
    EXPECT_EQ(waitingLarge.waiting, u"Going back over the last minute…");
    EXPECT_TRUE(waitingLarge.want.isEmpty());
    EXPECT_EQ(waitingLarge.waitingSize, 18);
    EXPECT_EQ(ExplanationLook::of(QString(), false).waitingSize, 15);

    // One labelled row is enough to end the waiting sentence, and the rows that have not come stay
    // empty.
    const ExplanationLook wantOnly = ExplanationLook::of(QStringLiteral("WANT: a firm date"), true);
    EXPECT_EQ(wantOnly.want, u"a firm date");
    EXPECT_TRUE(wantOnly.why.isEmpty());
    EXPECT_TRUE(wantOnly.say.isEmpty());
    EXPECT_TRUE(wantOnly.waiting.isEmpty());

    const QString full =
        QStringLiteral("WANT: a firm date\nWHY: their board meets Monday\nSAY: \"We can commit to the 4th\"");
    const ExplanationLook large = ExplanationLook::of(full, true);
    const ExplanationLook small = ExplanationLook::of(full, false);
    // The label and the quotation marks around the words to say are both removed.
    EXPECT_EQ(large.say, u"We can commit to the 4th");
    EXPECT_EQ(std::tuple(large.spacing, large.wantSize, large.whySize, large.saySize, large.sayTop, large.widest),
              std::tuple(7.0, 22.0, 15.0, 17.0, 3.0, 480.0));
    // The small look is no scaled copy of the large one: its type and spacing shrink, yet its
    // widest grows from 480 to 560.
    EXPECT_EQ(std::tuple(small.spacing, small.wantSize, small.whySize, small.saySize, small.sayTop, small.widest),
              std::tuple(4.0, 17.0, 13.0, 14.5, 1.0, 560.0));
    EXPECT_EQ(ExplanationLook::sayLabel(), u"Say");
}

TEST(ControlChips, TheControlsRowFollowsTheSession) {
    PrompterViewState state;
    state.instant = true;
    state.listen = true;
    state.watch = true;
    QList<ControlChip> chips = controlchips::meeting(state);
    QStringList titles;
    for (const ControlChip& chip : chips) {
        titles << chip.title;
    }
    // While the screen is watched there is no chip for a single look, so Explain is at index 4 and
    // carries the divider.
    EXPECT_EQ(titles, (QStringList{"Instant", "Listen", "Screen", "Focus", "Explain"}));
    EXPECT_TRUE(chips[0].on);
    EXPECT_EQ(chips[1].symbol, u"ear.fill");
    EXPECT_FALSE(chips[4].on);
    EXPECT_TRUE(chips[4].dividerBefore);
    EXPECT_EQ(chips[4].keys, std::nullopt);

    state.listen = false;
    state.watch = false;
    // An explanation that is set but still empty already counts as open, which is why the Explain
    // chip is on below.
    state.explanation = QString();
    state.explainKeys = QStringLiteral("⌥E");
    chips = controlchips::meeting(state);
    // With watching off, Look once enters at index 4 and takes over the divider, and Explain moves
    // to index 5. The size is asserted first because index 5 is read below.
    ASSERT_EQ(chips.size(), 6);
    EXPECT_EQ(chips[1].symbol, u"ear");
    EXPECT_EQ(chips[4].title, u"Look once");
    EXPECT_EQ(chips[4].hintKey, u"look");
    EXPECT_TRUE(chips[4].dividerBefore);
    EXPECT_FALSE(chips[5].dividerBefore);
    EXPECT_TRUE(chips[5].on);
    EXPECT_EQ(chips[5].keys, QStringLiteral("⌥E"));
}

TEST(ControlChips, ScriptAndFocusBars) {
    PrompterViewState state;
    state.mode = PrompterMode::script;
    // The script bar has one chip until answering in the talk is possible; talkAnswer then lights
    // the second.
    EXPECT_EQ(controlchips::script(state).size(), 1);
    state.canAnswerInTalk = true;
    state.talkAnswer = true;
    const QList<ControlChip> script = controlchips::script(state);
    ASSERT_EQ(script.size(), 2);
    EXPECT_EQ(script[1].title, u"They asked");
    EXPECT_TRUE(script[1].on);

    EXPECT_EQ(controlchips::focusBar(state).size(), 1);
    // An open explanation adds its closing chip in front, so the chip that leaves focus moves to
    // index 1.
    state.explanation = QStringLiteral("WANT: x");
    const QList<ControlChip> bar = controlchips::focusBar(state);
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0].press, PanelKinds::Press::CloseExplanation);
    EXPECT_EQ(bar[1].press, PanelKinds::Press::FocusOff);
    EXPECT_TRUE(bar[1].on);
}

TEST(ControlChips, ALateLeaveKeepsTheNewerHint) {
    std::optional<QString> hint;
    hint = controlchips::tell(hint, true, QStringLiteral("instant"));
    hint = controlchips::tell(hint, true, QStringLiteral("listen"));
    // The pointer has already entered listen when the leave of instant arrives. A leave clears the
    // hint only if it names the key now held, so this one changes nothing and the next one clears
    // it.
    hint = controlchips::tell(hint, false, QStringLiteral("instant"));
    EXPECT_EQ(hint, QStringLiteral("listen"));
    hint = controlchips::tell(hint, false, QStringLiteral("listen"));
    EXPECT_EQ(hint, std::nullopt);
}

TEST(PanelControls, LevelBarsLightWithTheLevel) {
    // At 0.3 the first bar stands at its full 8 and the second at 7 of the 10 it reaches at level
    // 1; the other three stay unlit at the resting height of 3. The flag is false here, which
    // gives lit bars the faint white.
    const QList<PanelControls::Bar> some = PanelControls::levelBars(0.3, false);
    ASSERT_EQ(some.size(), 5);
    EXPECT_TRUE(some[0].lit);
    EXPECT_DOUBLE_EQ(some[0].height, 8);
    EXPECT_TRUE(some[1].lit);
    EXPECT_NEAR(some[1].height, 7, 1e-9);
    EXPECT_EQ(some[0].colour, panelcolours::white(0.45));
    for (int i = 2; i < 5; ++i) {
        EXPECT_FALSE(some[i].lit);
        EXPECT_EQ(some[i].height, 3);
        EXPECT_EQ(some[i].colour, panelcolours::white(0.18));
    }
    // Silence leaves each bar at its resting height of 3 instead of hiding it, even with the flag
    // set.
    for (const PanelControls::Bar& bar : PanelControls::levelBars(0, true)) {
        EXPECT_FALSE(bar.lit);
        EXPECT_EQ(bar.height, 3);
    }
    const QList<PanelControls::Bar> full = PanelControls::levelBars(1, true);
    for (int i = 0; i < 5; ++i) {
        // Full heights rise by 2 from bar to bar: 8, 10, 12, 14 and 16. With the flag set, lit
        // bars take the colour of said words.
        EXPECT_DOUBLE_EQ(full[i].height, 8 + 2 * i);
        EXPECT_EQ(full[i].colour, panelcolours::said());
    }
}

TEST(PanelControls, ChipsAreLitOrQuietAndBareWhenAsked) {
    // The look travels as a map, and a missing key reads as 0, false or an invalid colour, so the
    // names used here must match those that chip writes.
    const QVariantMap lit = PanelControls::chip(true, false, false);
    EXPECT_EQ(lit.value("foreground").value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(lit.value("fill").value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(lit.value("paddingH").toDouble(), 9);
    EXPECT_TRUE(lit.value("showTitle").toBool());
    // Both later flags are set together, and their joint effect is checked: side padding falls
    // from 9 to 0 and the title goes, while the quiet fill stays.
    const QVariantMap quiet = PanelControls::chip(false, true, true);
    EXPECT_EQ(quiet.value("foreground").value<QColor>(), QColor(0xA0, 0xA0, 0xA6));
    EXPECT_EQ(quiet.value("fill").value<QColor>(), panelcolours::white(0.08));
    EXPECT_EQ(quiet.value("paddingH").toDouble(), 0);
    EXPECT_FALSE(quiet.value("showTitle").toBool());
}
