// The update bar: its title in every phase, the progress and the fill, how
// a release note is split and which symbol it gets, what the bar shows
// embedded and as a card, and every phase drawn.

#include "OffscreenWindow.h"

#include "HelvaneUI/bubbles/UpdateBarLook.h"
#include "HelvaneUI/foundation/UpdateBar.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

using Phase = UpdateInfo::Phase;
using Kind = Phase::Kind;

// Fills in the version 2.1 that the expected titles repeat, and leaves the last field empty. A
// test that needs a reason for waiting sets `waiting` on the result.
UpdateInfo infoOf(Phase phase, std::optional<int> countdown = std::nullopt, QStringList notes = {}) {
    return {u"2.1"_s, std::move(phase), countdown, std::move(notes), std::nullopt};
}

// Notes numbered from 0, each with a colon, so that split has something to cut: "Note 0: its
// detail" becomes the head "Note 0" and the detail "Its detail".
QStringList notes(int count) {
    QStringList list;
    for (int i = 0; i < count; ++i) {
        list.append(u"Note %1: its detail"_s.arg(i));
    }
    return list;
}

}  // namespace

TEST(UpdateBar, TitlesPerPhase) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Carries both a countdown of 5 and a reason to wait. The expected title names the reason and
    // no number, so the reason takes precedence over the countdown.
    UpdateInfo waiting = infoOf(Phase::of(Kind::restarting), 5);
    waiting.waiting = u"your call"_s;
    // 0.125 is 12.5 % and rounds up to 13, while 0.124 gives 12. NaN and infinity both read as 0
    // %. A countdown of 0 is still a countdown and prints "in 0…"; only a missing one gives the
    // title without a number.
    const struct {
        UpdateInfo info;
        QString title;
    } cases[] = {
        {infoOf(Phase::downloading(0.5)), u"Downloading 2.1 · 50%"_s},
        {infoOf(Phase::downloading(0.125)), u"Downloading 2.1 · 13%"_s},
        {infoOf(Phase::downloading(0.124)), u"Downloading 2.1 · 12%"_s},
        {infoOf(Phase::downloading(0)), u"Downloading 2.1 · 0%"_s},
        {infoOf(Phase::downloading(nan)), u"Downloading 2.1 · 0%"_s},
        {infoOf(Phase::downloading(infinity)), u"Downloading 2.1 · 0%"_s},
        {infoOf(Phase::failed(u"the disk is full"_s)), u"Update didn't finish · the disk is full"_s},
        {infoOf(Phase::of(Kind::available)), u"Helvane 2.1 is ready"_s},
        {infoOf(Phase::of(Kind::verifying)), u"Checking the download…"_s},
        {infoOf(Phase::of(Kind::installing)), u"Installing 2.1…"_s},
        {waiting, u"Installed · restarts when your call is done"_s},
        {infoOf(Phase::of(Kind::restarting), 0), u"Installed · restarting Helvane in 0…"_s},
        {infoOf(Phase::of(Kind::restarting)), u"Restarting Helvane…"_s},
        {infoOf(Phase::of(Kind::updated)), u"Updated to Helvane 2.1"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UpdateBar::title(c.info), c.title);
    }
    // −0.005 is −0.5 %, which becomes −1 and not 0, so percent itself does not clamp negative
    // input to zero.
    EXPECT_EQ(UpdateBar::percent(-0.005), -1) << "halves round away from zero";
    // Converting a double that does not fit the integer type is undefined in C++, so the figure
    // has to be limited before the conversion; the limit is 10 to the power of 15.
    EXPECT_EQ(UpdateBar::percent(1e300), 1'000'000'000'000'000) << "a far figure is bounded, never undefined";
}

TEST(UpdateBar, ProgressAndFill) {
    // Half a download fills 0.425 of the bar, which is 0.5 × 0.85. The rest of the bar is left to
    // the later phases, at 0.9, 0.96 and 1.
    EXPECT_DOUBLE_EQ(*UpdateBar::progress(Phase::downloading(0.5)), 0.425);
    EXPECT_EQ(UpdateBar::progress(Phase::of(Kind::verifying)), 0.9);
    EXPECT_EQ(UpdateBar::progress(Phase::of(Kind::installing)), 0.96);
    EXPECT_EQ(UpdateBar::progress(Phase::of(Kind::restarting)), 1.0);
    // These phases return an empty optional and not 0, which lets the bar tell "no track" from "a
    // track at its start".
    for (const Kind quiet : {Kind::available, Kind::updated}) {
        EXPECT_FALSE(UpdateBar::progress(Phase::of(quiet)));
    }
    EXPECT_FALSE(UpdateBar::progress(Phase::failed(u"x"_s)));

    EXPECT_DOUBLE_EQ(UpdateBar::fillWidth(0.425, 200), 85) << "42.5 % of the track";
    // The lower bound of 6 also catches NaN and negative progress, and 1.7, which would be 340,
    // stops at the track's 200. The width therefore stays between 6 and the track for all the
    // inputs here.
    EXPECT_EQ(UpdateBar::fillWidth(0, 200), 6) << "never narrower than 6";
    EXPECT_EQ(UpdateBar::fillWidth(std::numeric_limits<double>::quiet_NaN(), 200), 6);
    EXPECT_EQ(UpdateBar::fillWidth(1.7, 200), 200) << "clamped to the track";
    EXPECT_EQ(UpdateBar::fillWidth(-3, 200), 6);
}

TEST(UpdateBar, PhasesAreEqualByCaseAndPayload) {
    EXPECT_EQ(Phase::downloading(0.5), Phase::downloading(0.5));
    EXPECT_NE(Phase::downloading(0.5), Phase::downloading(0.6));
    // NaN differs from itself, and the comparison keeps that rule, so a download with an undefined
    // fraction does not even equal a copy of itself.
    EXPECT_NE(Phase::downloading(std::nan("")), Phase::downloading(std::nan("")));
    EXPECT_NE(Phase::failed(u"a"_s), Phase::failed(u"b"_s));
    // The payload is ignored for a case that carries none: 0.3 and "x" make no difference to
    // `available`. Downloading compares its fraction and failed its text.
    EXPECT_EQ((Phase{Kind::available, 0.3, u"x"_s}), Phase::of(Kind::available)) << "a case without a payload";
    EXPECT_NE(Phase::of(Kind::verifying), Phase::of(Kind::installing));
}

TEST(UpdateBar, NotesSplitIntoHeadAndDetail) {
    // One character to the reader, but several code points held together by zero-width joiners.
    const QString family = u"👨‍👩‍👧"_s;
    // The longest head allowed is 70 characters as the reader counts them. Seventy families still
    // split although they take far more than 70 UTF-16 units, and one family more does not.
    // Counting with QString::size would break these two rows.
    const QString seventyFamilies = family.repeated(70);
    // The colon is tried before the full stop, so "Steps. Then: more" is cut at the colon. If the
    // head before the colon would be too long, the next separator gets its turn: in the "Early."
    // row the colon comes after 77 characters, so the cut falls at the full stop. The detail is
    // trimmed and its first letter raised, also for "é"; an emoji stays as it is. With no usable
    // separator the whole note is the head.
    const struct {
        QString note;
        QString head;
        QString detail;
    } cases[] = {
        {u"Voice: faster start"_s, u"Voice"_s, u"Faster start"_s},
        {u"A note without any separator"_s, u"A note without any separator"_s, {}},
        {u"Steps. Then: more"_s, u"Steps. Then"_s, u"More"_s},
        {u"Calls — \t élan of it \t"_s, u"Calls"_s, u"Élan of it"_s},
        {u"x"_s.repeated(71) + u": late"_s, u"x"_s.repeated(71) + u": late"_s, {}},
        {u"Early. "_s + u"x"_s.repeated(70) + u": late"_s, u"Early"_s, u"X"_s + u"x"_s.repeated(69) + u": late"_s},
        {seventyFamilies + u": kept"_s, seventyFamilies, u"Kept"_s},
        {seventyFamilies + family + u": too long"_s, seventyFamilies + family + u": too long"_s, {}},
        {u"Trailing: "_s, u"Trailing"_s, {}},
        {u"Emoji: 🎉 party"_s, u"Emoji"_s, u"🎉 party"_s},
    };
    for (const auto& c : cases) {
        const auto [head, detail] = UpdateBar::split(c.note);
        EXPECT_EQ(head, c.head) << qPrintable(c.note);
        EXPECT_EQ(detail, c.detail) << qPrintable(c.note);
    }
}

TEST(UpdateBar, NoteSymbols) {
    // The words are looked for anywhere in the note and in either case: "voice" counts at the end
    // of a sentence and "MICROPHONE" in capitals. A note in which nothing is recognised gets
    // "sparkles".
    const struct {
        QString note;
        QString symbol;
    } cases[] = {
        {u"Voice: faster start"_s, u"waveform"_s},        {u"An update to the voice"_s, u"waveform"_s},
        {u"Steps are faster"_s, u"checklist"_s},          {u"Runs on AWS now"_s, u"cloud"_s},
        {u"Your MICROPHONE is found sooner"_s, u"mic"_s}, {u"The notch glows"_s, u"rectangle.topthird.inset.filled"_s},
        {u"Pages open in the browser"_s, u"safari"_s},    {u"Nothing in particular"_s, u"sparkles"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UpdateBar::symbol(c.note), c.symbol) << qPrintable(c.note);
    }
}

TEST(UpdateBar, WhatTheBarShowsPerPhase) {
    // The second argument of `of` says whether the bar is embedded. The progress is the figure for
    // the whole bar, 0.425, and not the 0.5 of the download.
    const UpdateBarLook downloading = UpdateBarLook::of(infoOf(Phase::downloading(0.5)), false);
    EXPECT_TRUE(downloading.showsTrack);
    EXPECT_DOUBLE_EQ(downloading.progress, 0.425);
    EXPECT_EQ(downloading.action, UpdateBarLook::Action::none);
    EXPECT_EQ(downloading.markSymbol, u"arrow.down");
    EXPECT_TRUE(downloading.orbWorking);

    // A failure keeps the arrow of the download but drops the track. Its action is again
    // `install`, so trying again takes the same way as the first attempt and only the text
    // differs.
    const UpdateBarLook failed = UpdateBarLook::of(infoOf(Phase::failed(u"no room"_s)), false);
    EXPECT_FALSE(failed.showsTrack);
    EXPECT_EQ(failed.markSymbol, u"arrow.down");
    EXPECT_EQ(failed.action, UpdateBarLook::Action::install);
    EXPECT_EQ(failed.actionText, u"Try again");
    EXPECT_EQ(failed.actionHelp, u"Download, install and restart Helvane — takes a few seconds");

    // The orb has two separate signals: unseen results while an update is on offer, working while
    // a download runs.
    const UpdateBarLook available = UpdateBarLook::of(infoOf(Phase::of(Kind::available)), true);
    EXPECT_FALSE(available.showsTrack);
    EXPECT_EQ(available.actionText, u"Update");
    EXPECT_TRUE(available.orbHasUnseenResults);
    EXPECT_FALSE(available.orbWorking);

    const UpdateBarLook updated = UpdateBarLook::of(infoOf(Phase::of(Kind::updated)), false);
    EXPECT_EQ(updated.markSymbol, u"checkmark");
    EXPECT_EQ(updated.action, UpdateBarLook::Action::dismiss);
    // No notes were passed in, so both places for them stay empty even though the phase is the one
    // that shows notes.
    EXPECT_TRUE(updated.noteRows.isEmpty());
    EXPECT_TRUE(updated.firstNote.isEmpty());

    // Embedded, the bar draws no card and has no vertical padding.
    EXPECT_EQ(available.paddingH, 16);
    // Embedded, the colours are fully transparent and the bar leaves its vertical spacing to its
    // surroundings; the card further down has its own padding and a faint fill and stroke.
    EXPECT_EQ(available.paddingV, 0);
    EXPECT_EQ(available.cardFill.alphaF(), 0);
    EXPECT_EQ(available.cardStroke.alphaF(), 0);
    EXPECT_EQ(updated.paddingH, 12);
    EXPECT_EQ(updated.paddingV, 9);
    // The tolerance leaves room for a colour kept in 8 bits: 0.06 would become 15/255, about
    // 0.0588, which is off by 0.0012.
    EXPECT_NEAR(updated.cardFill.alphaF(), 0.06, 0.002);
    EXPECT_NEAR(updated.cardStroke.alphaF(), 0.25, 0.002);
}

TEST(UpdateBar, ReleaseNotesEmbeddedAndOnTheCard) {
    // Embedded, the first note is shown whole, not split, and the others are only counted: one
    // note gives no "more" text, three give "+2 more".
    const UpdateBarLook one = UpdateBarLook::of(infoOf(Phase::of(Kind::updated), std::nullopt, notes(1)), true);
    EXPECT_EQ(one.firstNote, u"Note 0: its detail");
    EXPECT_TRUE(one.moreNotes.isEmpty());
    const UpdateBarLook three = UpdateBarLook::of(infoOf(Phase::of(Kind::updated), std::nullopt, notes(3)), true);
    EXPECT_EQ(three.moreNotes, u"+2 more — open Helvane");
    EXPECT_TRUE(three.noteRows.isEmpty());

    // The card lists the notes as rows and stops at twelve, so the last three of the fifteen are
    // left out.
    const UpdateBarLook card = UpdateBarLook::of(infoOf(Phase::of(Kind::updated), std::nullopt, notes(15)), false);
    // An assertion, because the loop below reads twelve rows by index.
    ASSERT_EQ(card.noteRows.size(), 12);
    for (int i = 0; i < 12; ++i) {
        const QVariantMap row = card.noteRows.at(i).toMap();
        // The id comes from the position in the list, starting at n0, and the depth is 1 in all
        // twelve rows.
        EXPECT_EQ(row.value(u"id"_s).toString(), u"n%1"_s.arg(i));
        EXPECT_EQ(row.value(u"depth"_s).toInt(), 1);
        EXPECT_EQ(row.value(u"head"_s).toString(), u"Note %1"_s.arg(i));
        EXPECT_EQ(row.value(u"detail"_s).toString(), u"Its detail");
    }
    // Rows and first note exclude each other: the card fills the rows, the embedded bar the first
    // note.
    EXPECT_TRUE(card.firstNote.isEmpty());

    // Notes are read only once updated.
    EXPECT_TRUE(
        UpdateBarLook::of(infoOf(Phase::of(Kind::installing), std::nullopt, notes(3)), false).noteRows.isEmpty());
}

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// One way of drawing the scene. The name ends up both in the test's name and in the file name of
// the saved picture, so it has to be unique, and GoogleTest accepts only letters, digits and
// underscores in it.
struct UpdateLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryUpdateBar : public ::testing::TestWithParam<UpdateLook> {};

// Wraps the look in a QVariant, the form in which setProperty can hand a C++ value to a QML item.
QVariant lookOf(const UpdateInfo& info, bool embedded) {
    return QVariant::fromValue(UpdateBarLook::of(info, embedded));
}

}  // namespace

TEST_P(EveryUpdateBar, DrawsEveryPhaseEmbeddedAndAsACard) {
    UpdateInfo waiting = infoOf(Phase::of(Kind::restarting), 5);
    waiting.waiting = u"your call"_s;
    // The position in this list becomes the number in the bar's object name: bar0 downloads, bar2
    // is available, bar6 is updated. Moving an entry means changing the checks further down.
    const QList<UpdateInfo> infos{
        infoOf(Phase::downloading(0.5)),
        infoOf(Phase::failed(u"the disk is full"_s)),
        infoOf(Phase::of(Kind::available)),
        infoOf(Phase::of(Kind::verifying)),
        infoOf(Phase::of(Kind::installing)),
        waiting,
        infoOf(Phase::of(Kind::updated), std::nullopt, {u"Voice: faster start"_s, u"Steps are faster"_s}),
    };
    QByteArray items = "Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                       "Grid { x: 10; y: 10; columns: 2; columnSpacing: 12; rowSpacing: 10\n";
    for (qsizetype i = 0; i < infos.size(); ++i) {
        // Embedded comes first, so with two columns it stands on the left and the card on the
        // right. The names end in "e" and "c", as in bar2e and bar2c.
        for (const bool embedded : {true, false}) {
            items += QStringLiteral("UpdateBarView { objectName: \"bar%1%2\"; width: 360 }\n")
                         .arg(i)
                         .arg(embedded ? u"e"_s : u"c"_s)
                         .toUtf8();
        }
    }
    items += "}\n";
    // Two bars of 360 with the gap of 12 and the margin of 10 reach 742, which fits the width of
    // 760.
    OffscreenWindow scene(items, 760, 620, {true, GetParam().scheme, GetParam().isStatic, false});
    for (qsizetype i = 0; i < infos.size(); ++i) {
        for (const bool embedded : {true, false}) {
            const QByteArray name = QStringLiteral("bar%1%2").arg(i).arg(embedded ? u"e"_s : u"c"_s).toUtf8();
            QObject* bar = scene.find(name.constData());
            ASSERT_TRUE(bar) << name.constData();
            // The bars are created without a look and get it here, once the scene has loaded,
            // since the look is built in C++ and not in the scene's text.
            bar->setProperty("look", lookOf(infos.at(i), embedded));
        }
    }
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());

    // The download's fill covers 42.5 % of its track.
    auto* fill = drawnItemsNamed(scene.find("bar0c"), u"updateFill"_s).value(0);
    auto* track = drawnItemsNamed(scene.find("bar0c"), u"updateTrack"_s).value(0);
    // Both pointers are used inside the lambda below, so the test has to stop here if either is
    // null.
    ASSERT_TRUE(fill && track);
    // The width is waited for and not read once, because in a live scene the fill may still be on
    // its way. Half a pixel of difference is allowed.
    EXPECT_TRUE(testsupport::runUntil([&] { return std::abs(fill->width() - 0.425 * track->width()) < 0.5; }));
    EXPECT_FALSE(drawnItemsNamed(scene.find("bar2c"), u"updateTrack"_s).value(0)->isVisible()) << "available: no track";
    // An available update shows the orb in the place of the mark, so one is visible and the other
    // is not.
    EXPECT_TRUE(drawnItemsNamed(scene.find("bar2e"), u"updateOrb"_s).value(0)->isVisible());
    EXPECT_FALSE(drawnItemsNamed(scene.find("bar2e"), u"updateMark"_s).value(0)->isVisible());
    EXPECT_TRUE(drawnItemsNamed(scene.find("bar6c"), u"updateDismiss"_s).value(0)->isVisible());
    EXPECT_TRUE(drawnItemsNamed(scene.find("bar6c"), u"updateNotes"_s).value(0)->isVisible());
    // Two notes went in, so the embedded bar has one left to announce beside the first.
    EXPECT_TRUE(drawnItemsNamed(scene.find("bar6e"), u"updateMoreNotes"_s).value(0)->isVisible());

    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    // Grabs a second time, after the wait above, so that the saved picture shows the fill at its
    // final width.
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
        u"helvaneui-bubbles"_s, u"update-bars-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));
    testsupport::drainEvents();
}

// Dark and light, live and still, in all four combinations. The last argument turns the look's
// name into the suffix of the test, which makes a failure readable as "darkStatic" instead of a
// number.
INSTANTIATE_TEST_SUITE_P(Looks, EveryUpdateBar,
                         ::testing::Values(UpdateLook{"darkLive", Scheme::dark, false},
                                           UpdateLook{"darkStatic", Scheme::dark, true},
                                           UpdateLook{"lightLive", Scheme::light, false},
                                           UpdateLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
