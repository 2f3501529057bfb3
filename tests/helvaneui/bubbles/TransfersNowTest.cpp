// The transfers card: the header's count, a row per transfer in the given
// order with its icon, bar, status and buttons, the bar without a figure
// moving with the clock and still in a still picture, the actions given
// the transfer's id, and the card drawn.

#include "OffscreenWindow.h"

#include "HelvaneUI/bubbles/TransfersNow.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A fixed time, so that no check depends on when the test is run.
const QDateTime cardStart = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

// The fraction is set apart from the byte counts, which stay at half of the total; leaving it out
// makes a transfer without a figure.
Transfer transfer(const QString& id, const QString& name, Transfer::State state,
                  std::optional<double> fraction = std::nullopt) {
    Transfer t;
    t.id = id;
    t.name = name;
    t.state = std::move(state);
    t.fraction = fraction;
    t.started = cardStart.addSecs(-30);
    t.lastChange = cardStart.addSecs(-30);
    t.bytesDone = 1'000'000;
    t.bytesTotal = 2'000'000;
    // Done and failed transfers get an end time five seconds before the card's start; a running
    // one has none.
    if (t.state.kind != Transfer::State::Kind::active) {
        t.finished = cardStart.addSecs(-5);
    }
    return t;
}

// The finished one stands before the running one, so a card that sorted by state would be noticed.
QList<Transfer> threeStates() {
    return {transfer(u"t-done"_s, u"Quarterly report.pdf"_s, Transfer::State::done()),
            transfer(u"t-run"_s, u"holiday-pictures-from-the-whole-summer-of-2026-final.zip"_s,
                     Transfer::State::active(), 0.4),
            transfer(u"t-fail"_s, u"notes.txt"_s, Transfer::State::failed(u"No space left"_s))};
}

// Gives an empty map when the id is not there, so the values read from it are then empty or false.
QVariantMap rowOf(const TransfersNow& card, const QString& id) {
    for (const QVariant& row : card.rows()) {
        if (row.toMap().value(u"id"_s) == id) {
            return row.toMap();
        }
    }
    return {};
}

class TransfersNowTest : public ::testing::Test {
protected:
    // The clock is not passed to a card, yet card.now() follows it, so it has to be set before a
    // card is made.
    void SetUp() override { clock.setNow(cardStart); }
    testsupport::FakeClock clock;
};

}  // namespace

TEST_F(TransfersNowTest, TheHeaderCountsWhatIsMovingAndTheRowsKeepTheirOrder) {
    TransfersNow card(threeStates(), {}, {});
    EXPECT_EQ(card.moving(), u"1 moving");
    const QVariantList rows = card.rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).toMap().value(u"id"_s).toString(), u"t-done")
        << "a finished transfer before a running one stays first";
    EXPECT_EQ(rows.at(1).toMap().value(u"state"_s).toString(), u"active");
    EXPECT_EQ(rows.at(2).toMap().value(u"state"_s).toString(), u"failed");

    card.setItems({transfer(u"a"_s, u"a"_s, Transfer::State::done())});
    EXPECT_TRUE(card.moving().isEmpty()) << "\"TRANSFERS\" alone";
    card.setItems({});
    EXPECT_TRUE(card.rows().isEmpty());
    EXPECT_TRUE(card.moving().isEmpty());
}

TEST_F(TransfersNowTest, IconsAndBars) {
    EXPECT_EQ(TransfersNow::icon(TransferDirection::download), u"arrow.down.circle");
    EXPECT_EQ(TransfersNow::icon(TransferDirection::driveDownload), u"icloud.and.arrow.down");
    EXPECT_EQ(TransfersNow::icon(TransferDirection::driveUpload), u"icloud.and.arrow.up");
    // The fill is a share of the width with 3 as the least: 0.5 x 200 = 100, while 0 x 200 is
    // raised to 3.
    EXPECT_EQ(TransfersLooks::fillWidth(0, 200), 3) << "a fraction of 0 shows a 3-wide fill";
    EXPECT_EQ(TransfersLooks::fillWidth(1, 200), 200);
    EXPECT_EQ(TransfersLooks::fillWidth(0.5, 200), 100);
    EXPECT_EQ(TransfersLooks::showInFolderLabel(u"notes.txt"_s), u"Show notes.txt in its folder");
}

TEST_F(TransfersNowTest, TheBarWithoutAFigureMovesWithTheClockAndStandsStillInAPicture) {
    TransfersNow card({transfer(u"q"_s, u"big.iso"_s, Transfer::State::active())}, {}, {});
    EXPECT_FALSE(rowOf(card, u"q"_s).value(u"hasFraction"_s).toBool());
    QSignalSpy changed(&card, &TransfersNow::changed);

    // The card ticks once a second from when it was made.
    clock.setNow(cardStart.addMSecs(-500));
    clock.advance(1s);
    ASSERT_EQ(changed.size(), 1) << "one redraw a second";
    EXPECT_EQ(card.now(), cardStart.addMSecs(500));
    // The shift is 0.75 of the share of the cycle gone by: 0.75 x 0.5 / 2 = 0.1875 here, 0.75 x
    // 1.5 / 2 = 0.5625 a second later.
    EXPECT_DOUBLE_EQ(card.shift(), 0.1875) << "0.5 s into the 2-second cycle";
    clock.advance(1s);
    EXPECT_EQ(changed.size(), 2);
    EXPECT_DOUBLE_EQ(card.shift(), 0.5625) << "1.5 s into it";

    card.setStill(true);
    EXPECT_EQ(card.shift(), 0) << "at the leading edge in a still picture";
    // Drops what was counted so far, the two ticks included, so that a single tick from here on
    // would show.
    changed.clear();
    clock.advance(3s);
    EXPECT_TRUE(changed.isEmpty()) << "a still picture does not tick";
}

TEST_F(TransfersNowTest, AnEmptyCardRedrawsNothingAsTheClockMoves) {
    TransfersNow card({}, {}, {});
    QSignalSpy changed(&card, &TransfersNow::changed);
    clock.advance(3s);
    EXPECT_TRUE(changed.isEmpty());
    card.setItems({transfer(u"q"_s, u"big.iso"_s, Transfer::State::active())});
    // Any signal for the new items is thrown away, so that the 1 counted next is the tick.
    changed.clear();
    clock.advance(1s);
    EXPECT_EQ(changed.size(), 1);
    // Three seconds passed without a row and one with; the card's time still equals the clock's,
    // so an empty card holds back its redraws, not its time.
    EXPECT_EQ(card.now(), clock.now()) << "the time kept moving while it was empty";
}

TEST_F(TransfersNowTest, TheStatusLinesFollowTheTime) {
    Transfer stalled = transfer(u"s"_s, u"slow.bin"_s, Transfer::State::active(), 0.45);
    // The last progress is moved from 30 seconds ago to cardStart itself, so the first line is
    // written with fresh progress.
    stalled.lastChange = cardStart;
    TransfersNow card({stalled}, {}, {});
    const QString before = rowOf(card, u"s"_s).value(u"line"_s).toString();
    // The one-second advance after the jump brings the tick at which the card takes up the new
    // time, 181 seconds after the last progress.
    clock.setNow(cardStart.addSecs(180));
    clock.advance(1s);
    const QString after = rowOf(card, u"s"_s).value(u"line"_s).toString();
    EXPECT_NE(before, after) << "no progress for three minutes now";
    EXPECT_EQ(after, stalled.line(card.now()));
}

TEST_F(TransfersNowTest, OpenAndRevealAreGivenTheIdNeverTheName) {
    QStringList opened;
    QStringList revealed;
    TransfersNow card(
        threeStates(), [&](const QString& id) { opened.append(id); }, [&](const QString& id) { revealed.append(id); });
    OffscreenWindow scene("TransfersNowView { objectName: \"card\"; width: 340 }", 360, 260, {});
    QObject* view = scene.find("card");
    view->setProperty("model", QVariant::fromValue(&card));
    scene.grab();
    // The first row is the finished transfer, so t-done is the id expected below.
    auto* open = drawnItemsNamed(view, u"transferOpen"_s).value(0);
    auto* reveal = drawnItemsNamed(view, u"transferReveal"_s).value(0);
    ASSERT_TRUE(open && reveal);
    EXPECT_TRUE(open->isVisible());
    // Emits the button's signal directly, so no pointer position or focus is involved.
    QMetaObject::invokeMethod(open, "clicked");
    QMetaObject::invokeMethod(reveal, "clicked");
    EXPECT_EQ(opened, QStringList{u"t-done"_s});
    EXPECT_EQ(revealed, QStringList{u"t-done"_s});
    view->setProperty("model", QVariant());
}

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

struct TransfersLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryTransfersCard : public ::testing::TestWithParam<TransfersLook> {};

}  // namespace

TEST_P(EveryTransfersCard, DrawsThreeStates) {
    // This suite does not build on TransfersNowTest, so it needs a clock of its own, set before
    // the card is made.
    testsupport::FakeClock clock;
    clock.setNow(cardStart);
    QList<Transfer> items = threeStates();
    items.append(transfer(u"t-quiet"_s, u"stream.mkv"_s, Transfer::State::active()));
    TransfersNow card(items, {}, {});
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                          "TransfersNowView { objectName: \"card\"; x: 10; y: 10; width: 340 }",
                          360, 300, {true, GetParam().scheme, GetParam().isStatic, false});
    QObject* view = scene.find("card");
    view->setProperty("model", QVariant::fromValue(&card));
    scene.grab();
    // The test never calls setStill; the window's static setting reaches the card through the
    // view.
    EXPECT_EQ(card.still(), GetParam().isStatic);

    // Each row has a bar item, four in all; only the two running transfers, t-run and t-quiet,
    // show theirs.
    QList<QQuickItem*> bars = drawnItemsNamed(view, u"transferBar"_s);
    ASSERT_EQ(bars.size(), 4);
    int shownBars = 0;
    for (QQuickItem* bar : bars) {
        shownBars += bar->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(shownBars, 2) << "a bar only while a transfer runs";
    const auto names = drawnItemsNamed(view, u"transferName"_s);
    ASSERT_EQ(names.size(), 4);
    EXPECT_TRUE(names.at(1)->property("truncated").toBool()) << "the long name is cut in the middle";
    if (GetParam().isStatic) {
        // In a static window the card is still and its shift is 0, so the fill rests at the left
        // edge.
        for (QQuickItem* quiet : drawnItemsNamed(view, u"transferQuietFill"_s)) {
            EXPECT_EQ(quiet->x(), 0);
        }
    }

    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
        u"helvaneui-bubbles"_s, u"transfers-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));
    // The view lets go of the card, and what that sets off is finished, while both still exist.
    view->setProperty("model", QVariant());
    testsupport::drainEvents();
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryTransfersCard,
                         ::testing::Values(TransfersLook{"darkLive", Scheme::dark, false},
                                           TransfersLook{"darkStatic", Scheme::dark, true},
                                           TransfersLook{"lightLive", Scheme::light, false},
                                           TransfersLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
