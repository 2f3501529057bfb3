// The lines of the deck-to-talk scenario's card branch and the stamps of its
// timing log, as functions.

#include "Cuewell/harness/CardLines.h"
#include "Cuewell/harness/DeckLines.h"
#include "Cuewell/harness/TimingLog.h"

#include <gtest/gtest.h>

namespace cardlinestests {

using namespace std::chrono_literals;

TEST(CardLines, ListsOfTextsAreQuotedInTheStandardNotation) {
    EXPECT_EQ(decklines::texts({}), QStringLiteral("[]"));
    EXPECT_EQ(decklines::texts({QStringLiteral("a.zip"), QStringLiteral("b c.pdf")}),
              QStringLiteral("[\"a.zip\", \"b c.pdf\"]"));
    EXPECT_EQ(decklines::texts({QStringLiteral("say \"hi\\\".txt")}), QStringLiteral("[\"say \\\"hi\\\\\\\".txt\"]"));
}

TEST(CardLines, EachLineReadsAsTheCheckPrintsIt) {
    struct Case {
        QString line;
        QString expected;
    };
    const QList<Case> cases{
        {cardlines::then(QStringLiteral("notes.txt"), std::nullopt, 12, {QStringLiteral("notes.txt")}),
         QStringLiteral("then notes.txt: NO DECK, text 12, files [\"notes.txt\"]")},
        {cardlines::then(QStringLiteral("b.pdf"), QStringLiteral("b"), 0, {}),
         QStringLiteral("then b.pdf: b, text 0, files []")},
        {cardlines::briefWithFirst(QStringLiteral("x"), 3), QStringLiteral("brief with Ferlo: 'x', files 3")},
        {cardlines::briefWithSecond(QString(), -1), QStringLiteral("with Harborstead: '', files -1")},
        {cardlines::briefBack(QStringLiteral("Close the pilot")), QStringLiteral("back: 'Close the pilot'")},
        {cardlines::briefNone(QStringLiteral("plain")), QStringLiteral("none: 'plain'")},
        // Without a note the line ends with its space.
        {cardlines::lookedIn(12, 1.44, {QStringLiteral("a/b.pdf")}, std::nullopt),
         QStringLiteral("looked in 12 for 1.4 s: [\"a/b.pdf\"] ")},
        {cardlines::lookedIn(0, 0.05, {}, QStringLiteral("No documents here.")),
         QStringLiteral("looked in 0 for 0.1 s: [] No documents here.")},
        {cardlines::onThisComputer(3, {QStringLiteral("a.pdf")}, std::nullopt),
         QStringLiteral("on this computer, in 3: [\"a.pdf\"] ")},
        {cardlines::fromTheZip({}), QStringLiteral("from the zip: []")},
        {cardlines::read(QStringLiteral("a.pdf"), QStringLiteral("2 pages"), 420),
         QStringLiteral("read a.pdf: 2 pages, 420")},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.line, each.expected);
    }
}

TEST(TimingLog, EachLineIsStampedWithTheSecondsSinceItsStart) {
    EXPECT_EQ(TimingLog::stamped(12'340ms, QStringLiteral("intake")), QStringLiteral("  12.3  intake"));
    EXPECT_EQ(TimingLog::stamped(0ms, QStringLiteral("x")), QStringLiteral("   0.0  x"));
    EXPECT_EQ(TimingLog::stamped(12'345'600ms, QStringLiteral("x")), QStringLiteral("12345.6  x"));

    std::chrono::nanoseconds now = 5s;
    QStringList written;
    TimingLog log(
        TimingLog::Flush::whenFull, [&now] { return now; }, [&written](const QString& line) { written.append(line); });
    now += 1'240ms;
    log.log(QStringLiteral("started: -"));
    log.restart();
    now += 40ms;
    log.log(QStringLiteral("> read a.wav"));
    EXPECT_EQ(written, QStringList({QStringLiteral("   1.2  started: -\n"), QStringLiteral("   0.0  > read a.wav\n")}));
}

}  // namespace cardlinestests
