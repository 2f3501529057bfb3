// The agenda an AI writes, a member's text board and the quick to-dos,
// turned into calendar entries: the strict JSON reading (one bad record
// empties everything), the date-time reader, and every rule of states,
// notes, details and names, from one small fixture file per rule.

#include "HelvaneUI/activity/AgentAgenda.h"

#include "support/FakeClock.h"
#include "support/HostZone.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using State = CalendarItem::State;

namespace {

// The folder is a string literal defined by the build and joined with the rest by the compiler. A
// file that cannot be opened fails the test here but still returns empty bytes, which decode to an
// empty agenda; a test that expects emptiness is therefore not passed by a missing fixture.
QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(TAVRO_AGENDA_FIXTURES "/%1.json").arg(QLatin1String(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QDateTime utc(int year, int month, int day, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

// Each project's colour by its id; none is grey.
QColor projectColour(const std::optional<QString>& id) {
    if (!id) {
        return QColor(128, 128, 128);
    }
    // Two different answers, so a test can tell whether the id was passed on: "p1" has its own
    // colour and every other id shares the second.
    return *id == u"p1" ? QColor(10, 20, 30) : QColor(200, 100, 50);
}

// Knows a single job. An entry that gets its provider from here must have named "job-7"; for other
// jobs there is no provider.
std::optional<QString> jobProvider(const QString& job) {
    return job == u"job-7" ? std::optional(u"codex"_s) : std::nullopt;
}

// The entries of a fixture, judged at 12:00 UTC on 4 March 2025 in Berlin
// (one hour ahead of UTC then).
class Agenda : public ::testing::Test {
protected:
    // Runs both steps, decoding and turning records into entries, with a fixed time in place of
    // the clock, so what counts as late does not depend on the day of the run.
    QList<CalendarItem> entriesOf(const char* name) {
        return AgentAgenda::items(AgentAgenda::decode(fixture(name)), utc(2025, 3, 4, 12, 0), projectColour,
                                  jobProvider);
    }

    // Lives as long as each test. Local midnight and the times written into notes and details
    // depend on it: 10:15 UTC reads 11:15.
    testsupport::HostZone zone{"Europe/Berlin"};
};

}  // namespace

// The offset is applied and the fraction kept: 11:30:00.250 at +02:00 is 09:30:00.250 UTC. The T
// and the seconds are required. The epoch itself is refused while one millisecond later is
// accepted, so a zero time never passes for a date.
TEST(AgendaDate, ReadsTheInternetFormWithAndWithoutAFractionAfterTheEpochOnly) {
    struct Case {
        const char* text;
        std::optional<QDateTime> instant;
    };
    const Case cases[] = {
        {"2025-03-04T09:30:00Z", utc(2025, 3, 4, 9, 30)},
        {"2025-03-04T11:30:00.250+02:00", utc(2025, 3, 4, 9, 30).addMSecs(250)},
        {"2025-03-04 09:30:00Z", std::nullopt},
        {"2025-03-04T09:30Z", std::nullopt},
        {"1970-01-01T00:00:00Z", std::nullopt},
        {"1970-01-01T00:00:00.001Z", QDateTime::fromMSecsSinceEpoch(1, Qt::UTC)},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AgentAgenda::date(QString::fromLatin1(c.text)), c.instant);
    }
}

TEST(AgendaDecoding, OneBadRecordOrKeyOfTheWrongTypeEmptiesTheWholeAgenda) {
    EXPECT_TRUE(AgentAgenda::decode(fixture("numeric-start")).isEmpty());
    // An id, a title and a status are required, and a null status counts as missing. Optional keys
    // may be left out but not hold the wrong type: 4.5 and "45" are not whole numbers, and the
    // twenty digits do not fit 64 bits. The last case loses its good first record because of the 7
    // behind it.
    const char* const bad[] = {
        "",
        "not json",
        R"({"id": "a", "title": "t", "status": "planned"})",
        R"([{"title": "t", "status": "planned"}])",
        R"([{"id": "a", "status": "planned"}])",
        R"([{"id": "a", "title": "t"}])",
        R"([{"id": "a", "title": "t", "status": null}])",
        R"([{"id": 1, "title": "t", "status": "planned"}])",
        R"([{"id": "a", "title": "t", "status": "planned", "minutes": 4.5}])",
        R"([{"id": "a", "title": "t", "status": "planned", "minutes": "45"}])",
        R"([{"id": "a", "title": "t", "status": "planned", "minutes": 99999999999999999999}])",
        R"([{"id": "a", "title": "t", "status": "planned", "moves": {}}])",
        R"([{"id": "a", "title": "t", "status": "planned", "moves": [3]}])",
        R"([{"id": "a", "title": "t", "status": "planned", "moves": [{"from": 3}]}])",
        R"([{"id": "a", "title": "t", "status": "planned", "note": true}])",
        R"([{"id": "a", "title": "t", "status": "planned"}, 7])",
    };
    for (const char* json : bad) {
        SCOPED_TRACE(json);
        EXPECT_TRUE(AgentAgenda::decode(QByteArray(json)).isEmpty());
    }
    // A valid empty list gives the same result as a broken text, so a caller cannot tell the two
    // apart from the result.
    EXPECT_TRUE(AgentAgenda::decode("[]").isEmpty());
}

TEST(AgendaDecoding, ReadsEveryKeyNullAsAbsentAndTheUnreadableAsMarkerOrNone) {
    // The minutes are 2^53 + 1, which a double cannot hold; a reader that went through one would
    // return 9007199254740992. The key "extra" is unknown and must be passed over without spoiling
    // the record.
    const QList<AgentAgenda::Record> records = AgentAgenda::decode(R"([
        {"id": "a", "title": "Full", "status": "running", "project": "Atlas", "project_id": "p1",
         "owner": "Ada", "provider": "claude", "start": "2025-03-04T09:00:00Z", "day": "2025-03-04",
         "deadline": "2025-03-04T18:00:00+01:00", "minutes": 9007199254740993, "note": "n", "job": "j",
         "moves": [{"from": "2025-03-03T09:00:00Z", "to": "never", "why": "w"}], "extra": [1, 2]},
        {"id": "b", "title": "Nulls", "status": "planned", "project": null, "start": "tomorrow",
         "deadline": null, "minutes": null, "moves": null}
    ])");
    ASSERT_EQ(records.size(), 2);
    const AgentAgenda::Record& full = records[0];
    EXPECT_EQ(full.project, u"Atlas"_s);
    EXPECT_EQ(full.project_id, u"p1"_s);
    EXPECT_EQ(full.owner, u"Ada"_s);
    EXPECT_EQ(full.provider, u"claude"_s);
    EXPECT_EQ(full.start, utc(2025, 3, 4, 9, 0));
    EXPECT_EQ(full.day, u"2025-03-04"_s);
    // 18:00 at +01:00 is 17:00 UTC.
    EXPECT_EQ(full.deadline, utc(2025, 3, 4, 17, 0));
    EXPECT_EQ(full.minutes, qint64(9007199254740993));
    EXPECT_EQ(full.note, u"n"_s);
    EXPECT_EQ(full.job, u"j"_s);
    // Stops the test if the moves are absent, since the lines below look into the optional and its
    // first element.
    ASSERT_TRUE(full.moves);
    ASSERT_EQ(full.moves->size(), 1);
    EXPECT_EQ(full.moves->first().from, utc(2025, 3, 3, 9, 0));
    EXPECT_EQ(full.moves->first().to, AgentAgenda::unreadable()) << "a move keeps the marker";
    // The marker is a valid time before the epoch, a range in which the date reader gives no
    // dates, so it stands apart both from an absent time and from one that was read.
    EXPECT_TRUE(AgentAgenda::unreadable().isValid());
    EXPECT_LT(AgentAgenda::unreadable(), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
    const AgentAgenda::Record& nulls = records[1];
    EXPECT_FALSE(nulls.project);
    // Text that is no date leaves the record's own start absent, unlike in a move, and does not
    // count as a wrong type: the record and its neighbour survive.
    EXPECT_FALSE(nulls.start) << "an unreadable start is absent";
    EXPECT_FALSE(nulls.deadline);
    EXPECT_FALSE(nulls.minutes);
    EXPECT_FALSE(nulls.moves);
}

TEST_F(Agenda, ADayAloneIsAllDayFromLocalMidnightWithNoEndEvenWithMinutes) {
    const QList<CalendarItem> entries = entriesOf("day-only");
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries[0].allDay);
    // A day has no zone of its own and is taken in the host's: 4 March begins in Berlin at 23:00
    // UTC on 3 March.
    EXPECT_EQ(entries[0].start, utc(2025, 3, 3, 23, 0)) << "midnight in Berlin";
    EXPECT_FALSE(entries[0].end);
    // The record's id is "d"; the prefix keeps agenda entries apart from those of boards and
    // to-dos, which have prefixes of their own.
    EXPECT_EQ(entries[0].id, u"agenda-d"_s);
    EXPECT_EQ(entries[0].state, State::planned);
}

TEST_F(Agenda, MinutesGiveTheEndAfterTheStart) {
    const QList<CalendarItem> entries = entriesOf("minutes");
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].end, utc(2025, 3, 4, 9, 45));
    EXPECT_FALSE(entries[0].allDay);
    // The minutes are added as they are, without a lower bound: 0 gives an end equal to the start,
    // and -30 turns 09:00 into an end at 08:30. Code that uses an entry cannot assume that the end
    // follows the start.
    const QList<CalendarItem> odd = AgentAgenda::items(
        AgentAgenda::decode(
            R"([{"id": "z", "title": "t", "status": "planned", "start": "2025-03-04T09:00:00Z", "minutes": 0},
                                {"id": "n", "title": "t", "status": "planned", "start": "2025-03-04T09:00:00Z", "minutes": -30}])"),
        utc(2025, 3, 4, 12, 0), projectColour, jobProvider);
    ASSERT_EQ(odd.size(), 2);
    EXPECT_EQ(odd[0].end, utc(2025, 3, 4, 9, 0));
    EXPECT_EQ(odd[1].end, utc(2025, 3, 4, 8, 30));
}

TEST_F(Agenda, RunningPastItsDeadlineIsLateWithTheDeadlineInTheNoteAndTheProjectAsDetail) {
    const QList<CalendarItem> entries = entriesOf("running-late");
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].state, State::late);
    // The passed deadline goes in front of the record's own note, joined by a dot, in local time.
    // It is then left out of the detail, which holds just the project.
    EXPECT_EQ(entries[0].note, u"deadline was 11:15 · halfway"_s);
    EXPECT_EQ(entries[0].detail, u"Atlas"_s);
}

// Being late applies to work still open. A done record keeps its state after the deadline, and the
// time goes to the detail as "due", so the note stays absent.
TEST_F(Agenda, DonePastItsDeadlineStaysDoneWithTheDueTimeInTheDetail) {
    const QList<CalendarItem> entries = entriesOf("done-past-deadline");
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].state, State::done);
    EXPECT_EQ(entries[0].detail, u"Atlas · due 11:15"_s);
    EXPECT_FALSE(entries[0].note);
    // Before the deadline and with no project, the detail begins "due ".
    const QList<CalendarItem> early = AgentAgenda::items(
        AgentAgenda::decode(R"([{"id": "e", "title": "t", "status": "running", "start": "2025-03-04T08:00:00Z",
                                 "deadline": "2025-03-04T16:00:00Z"}])"),
        utc(2025, 3, 4, 12, 0), projectColour, jobProvider);
    ASSERT_EQ(early.size(), 1);
    EXPECT_EQ(early[0].state, State::running);
    // The deadline of 16:00 UTC is still ahead at noon and is shown in Berlin time. With no
    // project the separating dot is dropped as well.
    EXPECT_EQ(early[0].detail, u"due 17:00"_s);
}

TEST_F(Agenda, WaitingComesFromTheNoteNotTheStatusWord) {
    const QList<CalendarItem> entries = entriesOf("waiting-planned");
    // The note is searched for its wording with regard to case, so two notes that differ only in a
    // capital give different states. The note itself is kept as the text of the waiting entry.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].state, State::planned);
    EXPECT_EQ(entries[1].state, State::waiting);
    EXPECT_EQ(entries[1].note, u"waiting for Ada"_s);
    EXPECT_EQ(entries[2].state, State::planned) << "the test is case-sensitive";
    EXPECT_EQ(entries[3].state, State::blocked);
}

// The text of a move is built from its old time and its reason. This is why decoding keeps the
// marker for an unreadable time inside a move: the entry can then fall back to the record's own
// note, as the second one does.
TEST_F(Agenda, OnlyAReadableLastMoveReplacesTheNote) {
    const QList<CalendarItem> entries = entriesOf("moves");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].note, u"moved from 10:30 · clash"_s);
    EXPECT_EQ(entries[1].note, u"own note"_s);
}

TEST_F(Agenda, WhoAndTheProviderMark) {
    const QList<CalendarItem> entries = entriesOf("owners");
    ASSERT_EQ(entries.size(), 5);
    // The owner comes first and gets "'s AI" added; without one the provider's name is used, and
    // after that the provider of the job. The mark is settled separately, so the fourth entry is
    // named after its owner and still carries a provider.
    EXPECT_EQ(entries[0].who, u"Gemini"_s) << "an empty owner falls back to the provider";
    EXPECT_EQ(entries[0].provider, ProviderKind::gemini);
    EXPECT_EQ(entries[1].who, u"Deep Thought"_s);
    EXPECT_FALSE(entries[1].provider);
    EXPECT_EQ(entries[2].who, u"AI picks"_s);
    EXPECT_FALSE(entries[2].provider);
    EXPECT_EQ(entries[3].who, u"Ada's AI"_s);
    EXPECT_EQ(entries[3].provider, ProviderKind::claude);
    EXPECT_EQ(entries[4].who, u"Codex"_s) << "the job's agent";
    EXPECT_EQ(entries[4].provider, ProviderKind::codex);
    // With no project id the colour function is still called and answers with its grey.
    EXPECT_EQ(entries[0].color, QColor(128, 128, 128));
}

TEST_F(Agenda, CancelledAndUnplaceableRecordsGiveNoEntry) {
    // Such records are dropped one at a time and the rest stay, unlike a fault in decoding, which
    // empties the list.
    const QList<CalendarItem> entries = entriesOf("cancelled");
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].title, u"Capital stays"_s);
}

TEST_F(Agenda, TheProjectColourAndEveryFieldOfAFullEntry) {
    const QList<CalendarItem> entries = AgentAgenda::items(
        AgentAgenda::decode(R"([{"id": "x", "title": "Write", "status": "blocked", "project": "Atlas",
                                 "project_id": "p1", "owner": "Bo", "start": "2025-03-04T13:00:00Z",
                                 "minutes": 30, "note": "keys"}])"),
        utc(2025, 3, 4, 12, 0), projectColour, jobProvider);
    ASSERT_EQ(entries.size(), 1);
    // The values are given by position, so a field added to or moved within CalendarItem has to be
    // followed here. Comparing the whole item also catches fields that the other tests do not look
    // at. The provider is absent because the record names neither a provider nor a job.
    const CalendarItem expected{u"agenda-x"_s,
                                utc(2025, 3, 4, 13, 0),
                                utc(2025, 3, 4, 13, 30),
                                false,
                                u"Write"_s,
                                u"Atlas"_s,
                                QColor(10, 20, 30),
                                u"Bo's AI"_s,
                                std::nullopt,
                                State::blocked,
                                u"keys"_s};
    // "Atlas" is the detail, the colour belongs to "p1", and 13:00 plus 30 minutes gives the end.
    EXPECT_EQ(entries[0], expected);
}

// Absent and empty names both give no name, which lets a caller fall back to something else.
// Unknown names are capitalised word by word with the other letters lowered, so "mY helper BOT"
// becomes "My Helper Bot".
TEST(AgendaNames, KnownProvidersByShortNameOthersCapitalisedNoneForEmpty) {
    EXPECT_EQ(AgentAgenda::name(std::nullopt), std::nullopt);
    EXPECT_EQ(AgentAgenda::name(u""_s), std::nullopt);
    EXPECT_EQ(AgentAgenda::name(u"custom"_s), u"Custom agent"_s);
    EXPECT_EQ(AgentAgenda::name(u"fake"_s), u"Fake agent"_s);
    EXPECT_EQ(AgentAgenda::name(u"Claude"_s), u"Claude"_s);
    EXPECT_EQ(AgentAgenda::name(u"mY helper BOT"_s), u"My Helper Bot"_s);
}

TEST(AgendaBoard, DoingAndPlannedLinesWithAUtcDueTime) {
    // Three of these lines count. The tag must stand at the start, in small letters, and be doing
    // or planned, and a real due time is needed. That time has no seconds, the reverse of the
    // agenda's own dates: the line with seconds is skipped, as is 30 February. A tab after the tag
    // and a space at the end do no harm.
    const QString board = u"# Ada's board\n"
                          "- [doing] Draft the brief · due 2025-03-04T15:30Z\n"
                          "\n"
                          "- [planned]\t Call the bank · Atlas · due 2025-03-05T08:00Z \n"
                          "- [planned] due 2025-03-06T09:00Z\n"
                          "- [doing] No due part\n"
                          "- [doing] Seconds · due 2025-03-04T15:30:00Z\n"
                          " - [doing] Leading space · due 2025-03-04T15:30Z\n"
                          "- [Doing] Capital tag · due 2025-03-04T15:30Z\n"
                          "- [done] Finished · due 2025-03-04T15:30Z\n"
                          "- [planned] Bad day · due 2025-02-30T15:30Z\n"_s;
    const QList<CalendarItem> entries = AgentAgenda::boardItems(board, u"Ada"_s, u"Atlas"_s, u"p1"_s, projectColour);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].title, u"Draft the brief"_s);
    EXPECT_EQ(entries[0].start, utc(2025, 3, 4, 15, 30));
    EXPECT_EQ(entries[0].state, State::running);
    EXPECT_EQ(entries[0].who, u"Ada's AI"_s);
    // The detail is the project name passed to boardItems: this line does not mention Atlas
    // itself.
    EXPECT_EQ(entries[0].detail, u"Atlas"_s);
    EXPECT_EQ(entries[0].color, QColor(10, 20, 30));
    EXPECT_FALSE(entries[0].end);
    EXPECT_FALSE(entries[0].allDay);
    EXPECT_FALSE(entries[0].provider);
    EXPECT_FALSE(entries[0].note);
    // The id joins the member's name and the hash of the title, so it stays the same when the
    // board is read again or the due time changes.
    EXPECT_EQ(entries[0].id, u"board-Ada-%1"_s.arg(AgentAgenda::boardHash(u"Draft the brief"_s)));
    // The title ends at the first dot; the project written in the middle of the line does not
    // become part of it.
    EXPECT_EQ(entries[1].title, u"Call the bank"_s);
    EXPECT_EQ(entries[1].state, State::planned);
    EXPECT_EQ(entries[1].start, utc(2025, 3, 5, 8, 0));
    EXPECT_EQ(entries[2].title, u"due 2025-03-06T09:00Z"_s) << "the due part is the title";
}

TEST(AgendaBoard, TheHashIsSignedFnv1aOfTheUtf8AndEqualTitlesShareAnId) {
    // With no bytes to mix in, the result is the starting value of 64-bit FNV-1a. Both expected
    // values have their top bit set and are therefore negative as qint64; an unsigned hash would
    // put different digits into the ids.
    EXPECT_EQ(AgentAgenda::boardHash(QString()), qint64(0xcbf29ce484222325ULL));
    EXPECT_EQ(AgentAgenda::boardHash(u"a"_s), qint64(0xaf63dc4c8601ec8cULL));
    // The two lines differ in state and due time but not in title, and only the title is hashed.
    // Whoever keeps entries by id must expect such duplicates.
    const QList<CalendarItem> twins =
        AgentAgenda::boardItems(u"- [doing] Same · due 2025-03-04T15:30Z\n- [planned] Same · due 2025-03-04T16:30Z"_s,
                                u"Bo"_s, std::nullopt, std::nullopt, projectColour);
    ASSERT_EQ(twins.size(), 2);
    EXPECT_EQ(twins[0].id, twins[1].id);
    EXPECT_FALSE(twins[0].detail);
}

TEST(AgendaBoard, CarriageReturnAndLineFeedPairsDoNotBreakLines) {
    const QString board = u"- [doing] First · due 2025-03-04T15:30Z\r\n- [planned] Second · due 2025-03-04T16:30Z"_s;
    // Split at a plain line feed, two lines of this kind give two entries, as in the test above.
    // With the carriage return in front they stay one line, which yields no entry at all.
    EXPECT_TRUE(AgentAgenda::boardItems(board, u"Ada"_s, std::nullopt, std::nullopt, projectColour).isEmpty());
}

TEST(AgendaTodos, DoneOverdueAllDayOverdueAndTimedOverdue) {
    testsupport::FakeClock clock;
    clock.setNow(utc(2025, 3, 4, 12, 0));
    // The all-day flag is optional: the "timed" task leaves it absent and must be treated like one
    // with false.
    auto todo = [](const char* id, std::optional<QDateTime> due, std::optional<bool> allDay, QuickTask::State state) {
        QuickTask task;
        task.id = QString::fromLatin1(id);
        task.text = u"Task "_s + task.id;
        task.createdAt = utc(2025, 3, 1, 9, 0);
        task.due = std::move(due);
        task.allDay = allDay;
        task.state = state;
        return task;
    };
    QuickTask withProject = todo("p", utc(2025, 3, 5, 9, 0), std::nullopt, QuickTask::State::captured);
    withProject.projectName = u"Atlas"_s;
    withProject.projectId = u"p1"_s;
    QuickTask emptyProject = todo("e", utc(2025, 3, 5, 9, 0), false, QuickTask::State::shared);
    emptyProject.projectName = u""_s;
    const QList<QuickTask> todos = {
        todo("done", utc(2025, 3, 1, 9, 0), false, QuickTask::State::done),
        todo("allday", utc(2025, 3, 1, 0, 0), true, QuickTask::State::captured),
        todo("timed", utc(2025, 3, 4, 11, 59), std::nullopt, QuickTask::State::proposed),
        todo("none", std::nullopt, std::nullopt, QuickTask::State::captured),
        withProject,
        emptyProject,
    };
    const QList<CalendarItem> entries = AgentAgenda::todoItems(todos, projectColour);
    // Six tasks give five entries: the one without a due time has no place in a calendar and is
    // skipped, which moves the later ones up by one index.
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0].state, State::done);
    // An all-day task three days past its date stays planned, while the timed one turns late after
    // a single minute, 11:59 against 12:00. Done wins over both.
    EXPECT_EQ(entries[1].state, State::planned);
    EXPECT_TRUE(entries[1].allDay);
    EXPECT_EQ(entries[2].state, State::late);
    EXPECT_EQ(entries[2].id, u"todo-timed"_s);
    EXPECT_EQ(entries[2].title, u"Task timed"_s);
    EXPECT_EQ(entries[2].detail, u"To-do"_s);
    EXPECT_EQ(entries[2].who, u"You"_s);
    EXPECT_EQ(entries[3].state, State::planned);
    EXPECT_EQ(entries[3].detail, u"To-do · Atlas"_s);
    EXPECT_EQ(entries[3].color, QColor(10, 20, 30));
    // A project name that is present but empty is still joined on, so the detail ends with the
    // separator; only an absent name leaves "To-do" alone.
    EXPECT_EQ(entries[4].detail, u"To-do · "_s);
}

// Reads real output of Python's json and datetime modules, which differs from the samples above:
// six digits of fraction, "+00:00" in place of Z, non-ASCII letters escaped, and None written as
// null.
TEST_F(Agenda, AnAgendaWrittenByPythonsJsonDecodesAsExpected) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(u"agenda.json"_s);
    const QString script = uR"(
import datetime, json, sys
plus2 = datetime.timezone(datetime.timedelta(hours=2))
start = datetime.datetime(2025, 3, 4, 11, 30, 0, 123456, tzinfo=plus2)
deadline = datetime.datetime(2025, 3, 4, 10, 0, tzinfo=datetime.timezone.utc)
moved = datetime.datetime(2025, 3, 3, 9, 15, 0, 500000, tzinfo=datetime.timezone.utc)
records = [
    {"id": "py1", "title": "Write the plan \u00e9", "status": "running", "project": "Atlas",
     "project_id": "p1", "provider": "claude", "start": start.isoformat(), "deadline": deadline.isoformat(),
     "minutes": 45, "moves": [{"from": moved.isoformat(), "to": start.isoformat(), "why": "clash"}]},
    {"id": "py2", "title": "Offsite", "status": "planned", "start": None, "day": "2025-03-05"},
]
with open(sys.argv[1], "w") as out:
    json.dump(records, out)
)"_s;
    QProcess python;
    // With -c, the arguments after the script start at sys.argv[1], which is where the script
    // looks for the path.
    python.start(u"python3"_s, {u"-c"_s, script, path});
    // This also fails when python3 cannot be started, so the test needs it on the machine.
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<AgentAgenda::Record> records = AgentAgenda::decode(file.readAll());
    ASSERT_EQ(records.size(), 2);
    // 11:30 at +02:00 is 09:30 UTC, and the 123456 microseconds are cut to 123 milliseconds, the
    // finest step a QDateTime holds.
    EXPECT_EQ(records[0].start, utc(2025, 3, 4, 9, 30).addMSecs(123));
    EXPECT_EQ(records[0].deadline, utc(2025, 3, 4, 10, 0));
    EXPECT_EQ(records[0].title, u"Write the plan é"_s);
    const QList<CalendarItem> entries = AgentAgenda::items(records, utc(2025, 3, 4, 12, 0), projectColour, jobProvider);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].state, State::late);
    // Both additions meet here, the deadline first and the move after it. 10:00 and 09:15 UTC are
    // shown as 11:00 and 10:15 in Berlin, and the half second of the move is left out.
    EXPECT_EQ(entries[0].note, u"deadline was 11:00 · moved from 10:15 · clash"_s);
    // The end is 45 minutes after the start and keeps its 123 milliseconds.
    EXPECT_EQ(entries[0].end, utc(2025, 3, 4, 10, 15).addMSecs(123));
    EXPECT_EQ(entries[0].provider, ProviderKind::claude);
    EXPECT_TRUE(entries[1].allDay);
    // The null start counts as absent, so the day decides: 5 March begins in Berlin at 23:00 UTC
    // on the 4th.
    EXPECT_EQ(entries[1].start, utc(2025, 3, 4, 23, 0));
}
