// The widget board's arrangement: tile ids and names, default spans, the
// tiles shown, moves, widths, and the stored form in the user defaults (read
// and written by Python too, and kept over a restart).

#include "HelvaneUI/widgets/BoardLayout.h"
#include "Platform/defaults/Defaults.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QStringList clockTodayNotes{u"clock"_s, u"today"_s, u"notes"_s};

struct StoredDefaults {
    // The order of the members matters: the file's path needs the folder, and the defaults need
    // the path. On the way out the defaults go first, before the folder is deleted with what it
    // holds.
    QTemporaryDir folder;
    QString file = folder.filePath(u"defaults.conf"_s);
    platform::Defaults defaults{file};
};

}  // namespace

TEST(BoardLayout, TileIdsAndTheWidgetsTheyName) {
    // The place in the list comes before the name, so two clocks on one board have different ids.
    EXPECT_EQ(WidgetBoard::tileIds({u"clock"_s, u"now_playing"_s, u"clock"_s}),
              (QStringList{u"0-clock"_s, u"1-now_playing"_s, u"2-clock"_s}));
    // Leading dashes are passed over, then the first piece and its dash are dropped, and later
    // dashes stay: 0-a-b gives a-b. If nothing follows the first piece, that piece is the name, so
    // clock stays clock and 0- gives 0. Dashes alone give an empty name.
    const struct {
        const char* id;
        const char* name;
    } names[] = {{"1-now_playing", "now_playing"},
                 {"0-a-b", "a-b"},
                 {"clock", "clock"},
                 {"0-", "0"},
                 {"--3-x", "x"},
                 {"", ""},
                 {"---", ""},
                 {"-", ""}};
    for (const auto& each : names) {
        EXPECT_EQ(WidgetBoard::name(QString::fromLatin1(each.id)), QString::fromLatin1(each.name)) << each.id;
    }
    // One column is the fallback, so a name outside the two-column list below gets it too, even an
    // empty one.
    for (const char* one : {"clock", "battery", "timer", "Clock", "radio", ""}) {
        EXPECT_EQ(WidgetBoard::defaultSize(QString::fromLatin1(one)), 1) << one;
    }
    for (const char* two : {"now_playing", "lyrics", "today", "notes", "shelf"}) {
        EXPECT_EQ(WidgetBoard::defaultSize(QString::fromLatin1(two)), 2) << two;
    }
}

TEST(BoardLayout, TheTilesShown) {
    EXPECT_EQ(WidgetBoard::ordered(clockTodayNotes, {}), (QStringList{u"0-clock"_s, u"1-today"_s, u"2-notes"_s}))
        << "with nothing stored, the list's own order";
    // The stored order comes first, and tiles it does not mention follow in the list's own order.
    // A widget added later therefore still appears, at the end.
    EXPECT_EQ(WidgetBoard::ordered(clockTodayNotes, {{u"2-notes"_s, u"0-clock"_s}, {}, {}}),
              (QStringList{u"2-notes"_s, u"0-clock"_s, u"1-today"_s}));
    EXPECT_EQ(WidgetBoard::ordered(clockTodayNotes, {{u"5-shelf"_s, u"1-today"_s}, {}, {}}),
              (QStringList{u"1-today"_s, u"0-clock"_s, u"2-notes"_s}))
        << "an id no longer on the board is passed over";
    // Hiding goes by tile id and not by widget name, which both clocks share.
    const QStringList clocks{u"clock"_s, u"clock"_s, u"notes"_s};
    EXPECT_EQ(WidgetBoard::ordered(clocks, {{}, {}, {u"1-clock"_s}}), (QStringList{u"0-clock"_s, u"2-notes"_s}))
        << "hiding the second clock hides it alone";
}

TEST(BoardLayout, MovesATileInFrontOfAnother) {
    // The three members are the order, the spans and the hidden ids. No order is stored, so the
    // moves start from the list's own.
    const BoardLayout hiddenShelf{{}, {{u"0-clock"_s, 2}}, {u"3-shelf"_s}};
    const QStringList withShelf = clockTodayNotes + QStringList{u"shelf"_s};
    // The moved tile is taken out and put in ahead of the target, so moving 0-clock before its
    // neighbour 1-today changes nothing. An unknown target puts it after the last shown tile.
    // Hidden tiles are written behind the shown ones, so 3-shelf ends each order and keeps a place
    // for when it is shown again.
    const struct {
        const char* from;
        const char* before;
        QStringList order;
    } moves[] = {
        {"0-clock", "2-notes", {u"1-today"_s, u"0-clock"_s, u"2-notes"_s, u"3-shelf"_s}},
        {"2-notes", "0-clock", {u"2-notes"_s, u"0-clock"_s, u"1-today"_s, u"3-shelf"_s}},
        {"0-clock", "1-today", {u"0-clock"_s, u"1-today"_s, u"2-notes"_s, u"3-shelf"_s}},
        {"0-clock", "nothing", {u"1-today"_s, u"2-notes"_s, u"0-clock"_s, u"3-shelf"_s}},
    };
    for (const auto& move : moves) {
        const auto moved = WidgetBoard::moved(withShelf, hiddenShelf, QString::fromLatin1(move.from),
                                              QString::fromLatin1(move.before));
        // moved gives an optional, which is empty when the tile to move is not among those shown.
        // Stopping here keeps the lines below from reading an empty one.
        ASSERT_TRUE(moved) << move.from;
        EXPECT_EQ(moved->order, move.order) << move.from << " before " << move.before;
        EXPECT_EQ(moved->sizes, hiddenShelf.sizes);
        EXPECT_EQ(moved->hidden, hiddenShelf.hidden);
    }
    EXPECT_FALSE(WidgetBoard::moved(withShelf, hiddenShelf, u"3-shelf"_s, u"0-clock"_s)) << "a hidden tile";
    EXPECT_FALSE(WidgetBoard::moved(withShelf, hiddenShelf, u"hello"_s, u"0-clock"_s));
}

TEST(BoardLayout, WidthsFromSpansAndTheBoardsWidth) {
    // Spans 0 and 9 lie outside the range and are held at 1 and 3, so the last two widths repeat
    // the first and the third.
    const BoardLayout spans{{}, {{u"0-x"_s, 1}, {u"1-x"_s, 2}, {u"2-x"_s, 3}, {u"3-x"_s, 0}, {u"4-x"_s, 9}}, {}};
    // A column is a third of the board less two gaps of 10: (620 - 20) / 3 is 200, and a span of 2
    // is 2 × 200 + 10 = 410. A board of 0 or less is measured as 608, giving columns of 196. At 10
    // the column would be negative and is held at 0, which leaves just the gaps: 0, 10 and 20.
    const struct {
        double board;
        double widths[5];
    } cases[] = {
        {620, {200, 410, 620, 200, 620}}, {0, {196, 402, 608, 196, 608}}, {-5, {196, 402, 608, 196, 608}},
        {500, {160, 330, 500, 160, 500}}, {10, {0, 10, 20, 0, 20}},
    };
    for (const auto& c : cases) {
        for (int tile = 0; tile < 5; ++tile) {
            EXPECT_EQ(WidgetBoard::width(u"%1-x"_s.arg(tile), spans, c.board), c.widths[tile])
                << c.board << " tile " << tile;
        }
    }
    EXPECT_EQ(WidgetBoard::width(u"0-today"_s, {}, 620), 410) << "no stored span: the widget's default";
    EXPECT_EQ(WidgetBoard::width(u"0-timer"_s, {}, 620), 200);
}

TEST(BoardLayout, StoredPerTabAndKeptOverARestart) {
    StoredDefaults stored;
    // A tab with nothing stored loads as the empty layout, the same result as for an unusable
    // value further down.
    EXPECT_EQ(BoardLayout::load(u"music"_s, stored.defaults), BoardLayout{});
    const BoardLayout layout{{u"1-today"_s, u"0-clock"_s, u"2-notes"_s}, {{u"1-today"_s, 3}}, {u"2-notes"_s}};
    layout.save(u"music"_s, stored.defaults);
    EXPECT_TRUE(stored.defaults.contains(u"helvane.widgetBoard.music"_s));
    EXPECT_EQ(stored.defaults.value(u"helvane.widgetBoard.music"_s).typeId(), QMetaType::QByteArray) << "bytes";
    EXPECT_EQ(BoardLayout::load(u"work"_s, stored.defaults), BoardLayout{}) << "each tab its own";
    // A second Defaults on the same file plays the part of the restarted program.
    platform::Defaults reopened(stored.file);
    EXPECT_EQ(BoardLayout::load(u"music"_s, reopened), layout);
    // The loaded layout also drives what is shown: 2-notes is in the stored order but hidden, so
    // it drops out.
    EXPECT_EQ(WidgetBoard::ordered(clockTodayNotes, BoardLayout::load(u"music"_s, reopened)),
              (QStringList{u"1-today"_s, u"0-clock"_s}));

    // One bad member discards the whole layout, with no attempt to keep the good parts: the value
    // without hidden has a usable order, yet loads as empty. The first row holds valid JSON, so it
    // is turned down for its type alone.
    const struct {
        const char* what;
        QVariant value;
    } unusable[] = {
        {"text, not bytes", QString::fromUtf8(layout.json())},
        {"no hidden member", QByteArray(R"({"order":["0-clock"],"sizes":{}})")},
        {"a span that is not whole", QByteArray(R"({"order":[],"sizes":{"0-clock":1.5},"hidden":[]})")},
        {"an order that is not all strings", QByteArray(R"({"order":[1],"sizes":{},"hidden":[]})")},
        {"not JSON", QByteArray("{order")},
        {"an array", QByteArray("[]")},
    };
    for (const auto& each : unusable) {
        stored.defaults.set(u"helvane.widgetBoard.odd"_s, each.value);
        EXPECT_EQ(BoardLayout::load(u"odd"_s, stored.defaults), BoardLayout{}) << each.what;
    }
    stored.defaults.set(u"helvane.widgetBoard.odd"_s,
                        QByteArray(R"({"hidden":[],"extra":true,"sizes":{"0-clock":7},"order":["0-clock"]})"));
    const BoardLayout odd = BoardLayout::load(u"odd"_s, stored.defaults);
    // The span of 7 is loaded as it stands. The limit is applied when the span is asked for, not
    // on loading.
    EXPECT_EQ(odd, (BoardLayout{{u"0-clock"_s}, {{u"0-clock"_s, 7}}, {}})) << "members in any order, others ignored";
    EXPECT_EQ(WidgetBoard::span(u"0-clock"_s, odd), 3) << "a stored span past 3 is held at 3";
}

TEST(BoardLayout, PythonReadsOursAndWeReadPythons) {
    QTemporaryDir folder;
    const QString ours = folder.filePath(u"ours.json"_s);
    QFile out(ours);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(BoardLayout{{u"1-today"_s, u"0-clock"_s}, {{u"1-today"_s, 3}}, {u"2-notes"_s}}.json());
    // Closing writes out what is still buffered, and must come before Python opens the file.
    out.close();
    QProcess python;
    // After -c, sys.argv[0] is -c itself, so the path is sys.argv[1]. The script writes the
    // members in another order than ours, so reading them back cannot depend on it.
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, uR"(
import json, sys
ours = json.load(open(sys.argv[1], encoding="utf-8"))
print(ours["order"], ours["sizes"], ours["hidden"])
print(json.dumps({"sizes": {"0-clock": 2}, "hidden": ["1-now_playing"], "order": ["1-now_playing", "0-clock"]}))
)"_s,
                                         ours});
    // False if Python cannot be started or takes longer than 20 seconds.
    ASSERT_TRUE(python.waitForFinished(20000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // Trimmed first, since the newline after the last print would otherwise split off an empty
    // third piece.
    const QList<QByteArray> lines = python.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    // Python's own notation for lists and dictionaries. The 3 without a decimal point shows that
    // the span was written as a whole number.
    EXPECT_EQ(lines.at(0), "['1-today', '0-clock'] {'1-today': 3} ['2-notes']");
    EXPECT_EQ(BoardLayout::fromJson(lines.at(1)),
              (BoardLayout{{u"1-now_playing"_s, u"0-clock"_s}, {{u"0-clock"_s, 2}}, {u"1-now_playing"_s}}));
}
