/*
 * Checks how a thread of JSON lines becomes a list of messages, and what is drawn from it: the
 * proposals still waiting for the user's side, the agreements, the names of the other side and the
 * message the pulse picks across projects. Parsing cases feed raw text to MastersThread::parse,
 * while rule cases build the messages directly, so a parsing error cannot disturb them. One test
 * lets Python write the thread, to try the parser on another program's JSON.
 */
#include "HelvaneKit/conversation/MastersThread.h"
#include "HelvaneKit/conversation/MastersPulse.h"
#include "HelvaneKit/conversation/PresentationStore.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

using Message = MastersThread::Message;

// Qt reads a text without a zone as local time, so callers pass one with Z; otherwise the expected
// instant would depend on the machine.
QDateTime utc(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs).toUTC();
}

// Keeps the order of the list, so comparing ids checks the sorting along with the selection.
QStringList ids(const QList<Message>& messages) {
    QStringList found;
    for (const Message& message : messages) {
        found.append(message.id);
    }
    return found;
}

TEST(MastersThread, ParsesRecordsAndSkipsUnusableLines) {
    EXPECT_TRUE(MastersThread::parse("").messages.isEmpty());
    EXPECT_TRUE(MastersThread::parse("\n\n  \n").messages.isEmpty());

    // The first six lines must vanish: an empty, missing or numeric id, an array, plain text and a
    // record cut off in the middle. One bad line must not stop the ones after it. Of the rest, d
    // has no time and moves to the front, and the second b is dropped, so its 08:00 does not
    // replace the 10:00 of the first.
    const MastersThread thread = MastersThread::parse(R"({"id": ""}
{"text": "no id"}
{"id": 7}
["id", "array"]
not json, nor is the next line
{"id": "a", "at": "2025-03-01T10:00:00Z", "type": "proposal",
{"id": "b", "at": "2025-03-01T10:00:00Z", "cost": 12, "direction": "OUT"}
{"id": "c", "at": "2025-03-01T11:00:00Z", "cost": "12 EUR", "direction": "out", "type": "accept", "reply_to": "b"}
{"id": "b", "at": "2025-03-01T08:00:00Z", "text": "a repeated id, earlier in time"}
{"id": "d", "from": 5, "to": "", "type": null, "text": ["x"], "reply_to": 3}
)");
    // An ASSERT, since the at() calls below need all three messages.
    ASSERT_EQ(ids(thread.messages), (QStringList{"d", "b", "c"}));

    const Message& missing = thread.messages.at(0);
    // A field of the wrong type falls back just as a missing one does: the numeric sender becomes
    // empty, the null type "info", the array text empty and the numeric reply_to none. An empty
    // recipient turns into "all", and the absent time into distantPast.
    EXPECT_EQ(missing, Message({"d", "", "all", "info", "", std::nullopt, std::nullopt,
                                PresentationStore::distantPast(), false}));
    EXPECT_EQ(missing.verb(), "Note");
    EXPECT_EQ(missing.who(), "Their AI");

    const Message& incoming = thread.messages.at(1);
    EXPECT_FALSE(incoming.cost) << "a number is no cost";
    EXPECT_FALSE(incoming.outgoing) << "only \"out\" in lower case is outgoing";
    EXPECT_EQ(incoming.text, "") << "the first line of an id wins";
    EXPECT_EQ(incoming.at, utc("2025-03-01T10:00:00Z"));

    const Message& answer = thread.messages.at(2);
    EXPECT_EQ(answer.cost, "12 EUR");
    EXPECT_TRUE(answer.outgoing);
    EXPECT_EQ(answer.replyTo, "b");
    EXPECT_EQ(answer.who(), "Your AI");
    EXPECT_EQ(answer.verb(), "Agreed");
}

TEST(MastersThread, OrdersByTimeWithUnreadableTimesFirst) {
    // The offset counts: 10:30+01:00 is 09:30 UTC and lands between nine and ten. The records none
    // and local share the fallback time, so they too stay in line order.
    const MastersThread thread = MastersThread::parse(R"({"id": "ten", "at": "2025-03-01T10:00:00Z"}
{"id": "none"}
{"id": "nine", "at": "2025-03-01T09:00:00.500Z"}
{"id": "local", "at": "2025-03-01T09:30:00"}
{"id": "offset", "at": "2025-03-01T10:30:00+01:00"}
{"id": "also-ten", "at": "2025-03-01T10:00:00.000Z"}
)");
    EXPECT_EQ(ids(thread.messages), (QStringList{"none", "local", "nine", "offset", "ten", "also-ten"}))
        << "a time without a zone is unreadable; equal times keep their line order";
    EXPECT_EQ(thread.messages.at(2).at, utc("2025-03-01T09:00:00.500Z"));
}

TEST(MastersThread, NamesTheOtherSidesAi) {
    // A last word "master", in lower, upper or title case and with or without a possessive ending,
    // is replaced by "'s AI", and a curly apostrophe comes out straight. "Paymaster" stays whole
    // because no space sets the word apart. Tabs, no-break and em spaces around the name are
    // trimmed, but a line feed is not, so "Dana\n" comes back unchanged. A blank name gives "Their
    // AI".
    const std::pair<QString, QString> cases[] = {
        {QString::fromUtf16(u"  Dana\u2019s master "), "Dana's AI"},
        {"Ana's Master", "Ana's AI"},
        {"Ana master", "Ana's AI"},
        {QString::fromUtf16(u"\tJos\u0065\u0301's MASTER\u00a0"), QString::fromUtf16(u"Jos\u0065\u0301's AI")},
        {"Paymaster", "Paymaster"},
        {"", "Their AI"},
        {QString::fromUtf16(u" \u2003\t"), "Their AI"},
        {"Dana\n", "Dana\n"},
        {"'s master", "'s AI"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(MastersThread::aiName(name), expected) << name.toStdString();
    }
}

TEST(MastersThread, VerbsMatchTypesExactly) {
    const std::pair<const char*, const char*> cases[] = {
        {"proposal", "Proposes"}, {"accept", "Agreed"}, {"counter", "Suggests instead"},
        {"decline", "Declined"},  {"info", "Note"},     {"Proposal", "Note"},
    };
    for (const auto& [type, verb] : cases) {
        EXPECT_EQ(MastersThread::verb(type), verb) << type;
    }
}

// The minute only sets the time. The lists given to MastersThread in these tests are already in
// time order, as parse would leave them.
Message message(const QString& id, const QString& type, bool outgoing, qint64 minute,
                std::optional<QString> replyTo = std::nullopt, const QString& from = "Ana's master") {
    return Message{id,
                   from,
                   "all",
                   type,
                   "",
                   std::nullopt,
                   std::move(replyTo),
                   QDateTime::fromSecsSinceEpoch(1800000000 + minute * 60, Qt::UTC),
                   outgoing};
}

TEST(MastersThread, WaitingProposalsAreClosedByTheUsersSide) {
    EXPECT_EQ(ids(MastersThread({message("p", "proposal", false, 1), message("a", "accept", true, 2, "p")}).waiting()),
              QStringList{})
        << "answered by id";
    // The counter names neither proposal and still closes both p and p2, because it comes later
    // and from the user's side.
    EXPECT_EQ(ids(MastersThread({message("p", "proposal", false, 1), message("p2", "proposal", false, 2),
                                 message("c", "counter", true, 3, "elsewhere")})
                      .waiting()),
              QStringList{})
        << "any later outgoing counter closes every earlier proposal";
    // The note names p and does not close it, so the type of an answer matters as well as its
    // target. An incoming counter waits like a proposal and leaves p open.
    EXPECT_EQ(ids(MastersThread({message("p", "proposal", false, 1), message("i", "info", true, 2, "p"),
                                 message("k", "counter", false, 3)})
                      .waiting()),
              (QStringList{"p", "k"}))
        << "an outgoing note closes nothing";
    EXPECT_EQ(ids(MastersThread({message("d", "decline", false, 1), message("i", "info", false, 2),
                                 message("o", "proposal", true, 3)})
                      .waiting()),
              QStringList{})
        << "declines, notes and the user's own proposals never wait";
    // The answer stands at minute 1, before the proposal it names, so matching by id must not
    // depend on order.
    EXPECT_EQ(ids(MastersThread({message("a", "accept", true, 1, "later"), message("later", "proposal", false, 2)})
                      .waiting()),
              QStringList{})
        << "an answer by id counts wherever it stands";
}

TEST(MastersThread, AgreedAndOthers) {
    // Accepts from both sides count as agreed, newest first, but "Accept" with a capital does not.
    // The other side's names are listed once each by first appearance: "Ana's master" and "Ana
    // master" both give "Ana's AI".
    const MastersThread thread({message("a1", "accept", false, 1, std::nullopt, "Ana's master"),
                                message("p", "proposal", false, 2, std::nullopt, "Bo master"),
                                message("a2", "accept", true, 3),
                                message("x", "Accept", false, 4, std::nullopt, "Ana master"),
                                message("y", "info", false, 5, std::nullopt, "")});
    EXPECT_EQ(ids(thread.agreed()), (QStringList{"a2", "a1"}));
    EXPECT_EQ(thread.others(), (QStringList{"Ana's AI", "Bo's AI", "Their AI"}));
}

TEST(MastersPulse, PicksTheOldestWaitingProposalElseAFreshMessage) {
    using namespace std::chrono_literals;
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    auto ago = [&](std::chrono::seconds age) { return now.addSecs(-age.count()); };
    auto made = [](const QString& id, const QString& type, bool outgoing, const QDateTime& when) {
        Message m{id, "Ana's master", "all", type, "", std::nullopt, std::nullopt, when, outgoing};
        return m;
    };

    // At eight days the proposal is too old to wait, so the pulse falls back to the note from five
    // minutes ago, with the waiting flag false and a count of 0. At eleven minutes the note is no
    // longer fresh either, and nothing is picked. These ages lie on either side of the limits
    // without fixing them exactly.
    const Message old = made("old", "proposal", false, ago(8 * 24h));
    const Message recentNote = made("note", "info", true, ago(5min));
    const QList<MastersPulse::Project> stale{{"p1", "Brackwell", MastersThread({old, recentNote})}};
    EXPECT_EQ(MastersPulse::pick(stale, now), (MastersPulse{"p1", "Brackwell", recentNote, false, 0}));
    const Message olderNote = made("note", "info", true, ago(11min));
    EXPECT_FALSE(MastersPulse::pick({{"p1", "Brackwell", MastersThread({old, olderNote})}}, now));

    // Age beats project order: the three-hour proposal wins from the second project. The final 2
    // counts the waiting messages of both projects, including the counter.
    const Message threeHours = made("three", "proposal", false, ago(3h));
    const Message oneHour = made("one", "counter", false, ago(1h));
    const QList<MastersPulse::Project> two{{"p1", "Brackwell", MastersThread({oneHour})},
                                           {"p2", "Square One", MastersThread({threeHours})}};
    EXPECT_EQ(MastersPulse::pick(two, now), (MastersPulse{"p2", "Square One", threeHours, true, 2}));

    const Message future = made("future", "proposal", false, now.addSecs(3600));
    EXPECT_EQ(MastersPulse::pick({{"p1", "Brackwell", MastersThread({future})}}, now),
              (MastersPulse{"p1", "Brackwell", future, true, 1}))
        << "a message dated in the future still waits";
    EXPECT_FALSE(MastersPulse::pick({{"p1", "Brackwell", MastersThread()}}, now));
    EXPECT_FALSE(MastersPulse::pick({}, now));
}

// A thread written by another program: Python's json module and
// datetime.isoformat() with offsets and microseconds, CR LF line ends and
// non-ASCII text escaped.
TEST(MastersThread, ReadsAThreadWrittenByPython) {
    const char* script = R"PY(
import json, sys
from datetime import datetime, timedelta, timezone
plus_one = timezone(timedelta(hours=1))
minus_five_half = timezone(-timedelta(hours=5, minutes=30))
records = [
    {"id": "m3", "at": datetime(2025, 3, 1, 9, 30, 0, 250999, tzinfo=plus_one).isoformat(),
     "from": "Dana\u2019s master", "type": "accept", "text": "Caf\u00e9 at ten \U0001F600", "reply_to": "m1"},
    {"id": "m1", "at": datetime(2025, 3, 1, 2, 0, 0, tzinfo=minus_five_half).isoformat(),
     "from": "Dana\u2019s master", "type": "proposal", "cost": "40 EUR"},
    {"id": "m2", "at": datetime(2025, 3, 1, 8, 0, 0, 1, tzinfo=timezone.utc).isoformat(),
     "direction": "out", "type": "counter", "reply_to": "m1", "to": "Dana"},
]
sys.stdout.buffer.write(b"".join(json.dumps(r).encode("ascii") + b"\r\n" for r in records))
)PY";
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {"-c", QString::fromUtf8(script)});
    // Also false when the interpreter cannot be started, so the test stops here instead of
    // comparing empty output.
    ASSERT_TRUE(process.waitForFinished(60'000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QByteArray text = process.readAllStandardOutput();
    // Makes sure the output really holds the offset, the microseconds and the CR LF that this test
    // is about.
    ASSERT_TRUE(text.contains("+01:00") && text.contains(".250999") && text.contains("\r\n")) << text.toStdString();

    const MastersThread thread = MastersThread::parse(text);
    const QString dana = QString::fromUtf16(u"Dana\u2019s master");
    // Times are compared in UTC: 02:00-05:30 is 07:30 and 09:30+01:00 is 08:30. Microseconds are
    // cut, not rounded, so .250999 becomes .250.
    const QList<Message> expected{
        {"m1", dana, "all", "proposal", "", QStringLiteral("40 EUR"), std::nullopt, utc("2025-03-01T07:30:00Z"), false},
        {"m2", "", "Dana", "counter", "", std::nullopt, QStringLiteral("m1"), utc("2025-03-01T08:00:00Z"), true},
        {"m3", dana, "all", "accept", QString::fromUtf16(u"Caf\u00e9 at ten \U0001F600"), std::nullopt,
         QStringLiteral("m1"), utc("2025-03-01T08:30:00.250Z"), false},
    };
    EXPECT_EQ(thread.messages, expected);
    // m2 has an empty sender and would add "Their AI" if outgoing messages counted.
    EXPECT_EQ(thread.others(), QStringList{"Dana's AI"});
    // m1 is closed by the outgoing counter m2, and an accept such as m3 does not wait.
    EXPECT_TRUE(thread.waiting().isEmpty());
}

}  // namespace
