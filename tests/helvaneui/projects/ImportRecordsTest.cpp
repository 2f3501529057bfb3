// The import's records: the line of a folder's past work in several
// locales and zones, the review's starting selection, and the candidates'
// equality and hashing.

#include "HelvaneUI/shell/ImportPhase.h"

#include "support/HostZone.h"

#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Noon is the default because it falls on the same calendar day in every zone less than 12 hours
// away from UTC.
QDateTime utc(int month, int day, int hour = 12, int minute = 0) {
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), Qt::UTC);
}

PastWork work(qint64 claude, qint64 codex, qint64 jobs, std::optional<QDateTime> from = std::nullopt,
              std::optional<QDateTime> to = std::nullopt) {
    return PastWork{claude, codex, jobs, std::move(from), std::move(to)};
}

// The folder's path follows from the name: "b" becomes /home/me/b, which is what the selections
// and the id are compared with below.
ImportCandidate candidate(const QString& name, bool alreadyImported = false) {
    return ImportCandidate(name, u"/home/me/"_s + name, u"~/"_s + name, std::nullopt, std::nullopt, std::nullopt, {},
                           alreadyImported);
}

}  // namespace

TEST(PastWork, TheLineCountsConversationsAndJobs) {
    // One kind alone is singular at 1, but two kinds named together take the plural even as 1 and
    // 1. Counts of zero or below are left out, and 1200 is written without a separator. Dates
    // never stand alone: with no counts the line is empty, and with only one end of the span known
    // the days are dropped.
    const struct {
        PastWork work;
        const char16_t* line;
    } table[] = {
        {work(1, 0, 0), u"1 Claude Code conversation"},
        {work(2, 1, 0), u"2 Claude Code and 1 Codex conversations"},
        {work(1, 1, 0), u"1 Claude Code and 1 Codex conversations"},
        {work(0, 3, 1), u"3 Codex conversations · 1 helper job"},
        {work(0, 1, 0), u"1 Codex conversation"},
        {work(0, 0, 2), u"2 helper jobs"},
        {work(0, 0, 0), u""},
        {work(-2, 0, -1), u""},
        {work(1200, 0, 1200), u"1200 Claude Code conversations · 1200 helper jobs"},
        {work(0, 0, 0, utc(3, 4), std::nullopt), u""},
        {work(0, 0, 1, std::nullopt, utc(3, 4)), u"1 helper job"},
    };
    for (const auto& each : table) {
        // Locale and zone are passed in, so the result does not depend on the machine the test
        // runs on.
        EXPECT_EQ(each.work.line(u"en_US"_s, "UTC"), QStringView(each.line)) << each.work.line().toStdString();
    }
    EXPECT_EQ(work(2, 1, 4).total(), 7);
}

TEST(PastWork, TheDaysAreWrittenInTheLocalesOwnOrder) {
    // In Berlin these are 11:00 on 4 March and, with summer time begun, 12:00 on 9 April, so the
    // zone moves neither day and only the locale changes the text.
    const PastWork span = work(0, 0, 2, utc(3, 4, 10), utc(4, 9, 10));
    const struct {
        const char16_t* locale;
        const char16_t* line;
    } table[] = {
        {u"en_US", u"2 helper jobs · Mar 4 – Apr 9"},
        {u"de_DE", u"2 helper jobs · 4. März – 9. Apr."},
        {u"ja_JP", u"2 helper jobs · 3月4日 – 4月9日"},
    };
    for (const auto& each : table) {
        EXPECT_EQ(span.line(QString::fromUtf16(each.locale), "Europe/Berlin"), QStringView(each.line))
            << QString::fromUtf16(each.locale).toStdString();
    }
    // 08:00 and 20:00 fall on the same day, which is then written once and not as a span.
    EXPECT_EQ(work(1, 0, 0, utc(3, 4, 8), utc(3, 4, 20)).line(u"en_US"_s, "UTC"), u"1 Claude Code conversation · Mar 4")
        << "one day, however many hours apart";
}

TEST(PastWork, TheSameDayIsJudgedInTheUsersZone) {
    // 00:30 and 23:30 of 4 March in Tokyo are one day there but two in UTC.
    const QDateTime early = QDateTime(QDate(2026, 3, 4), QTime(0, 30), QTimeZone("Asia/Tokyo"));
    // In UTC the early time is 15:30 on 3 March and this one 14:30 on 4 March, which is why the
    // second line below has two days.
    const QDateTime late = QDateTime(QDate(2026, 3, 4), QTime(23, 30), QTimeZone("Asia/Tokyo"));
    const PastWork day = work(0, 0, 1, early, late);
    EXPECT_EQ(day.line(u"en_US"_s, "Asia/Tokyo"), u"1 helper job · Mar 4");
    EXPECT_EQ(day.line(u"en_US"_s, "UTC"), u"1 helper job · Mar 3 – Mar 4");
    // A New York evening and the next morning's first hour are two days.
    const QDateTime evening = QDateTime(QDate(2026, 3, 4), QTime(23, 30), QTimeZone("America/New_York"));
    const QDateTime night = QDateTime(QDate(2026, 3, 5), QTime(0, 30), QTimeZone("America/New_York"));
    EXPECT_EQ(work(0, 0, 1, evening, night).line(u"en_US"_s, "America/New_York"), u"1 helper job · Mar 4 – Mar 5");
    // New York is five hours behind UTC on these days and Berlin one ahead, so 23:30 and 00:30
    // become 05:30 and 06:30 on 5 March, a single day.
    EXPECT_EQ(work(0, 0, 1, evening, night).line(u"en_US"_s, "Europe/Berlin"), u"1 helper job · Mar 5");
}

TEST(PastWork, TheUsersOwnLocaleAndZoneAreReadWhenTheLineIsAsked) {
    // The default locale belongs to the whole process. It is kept here and put back at the end, so
    // that later tests find it unchanged.
    const QLocale before;
    // These two times are an hour apart across midnight in UTC, but 08:30 and 09:30 on 5 March in
    // Tokyo.
    const PastWork day = work(0, 0, 1, QDateTime(QDate(2026, 3, 4), QTime(23, 30), QTimeZone("UTC")),
                              QDateTime(QDate(2026, 3, 5), QTime(0, 30), QTimeZone("UTC")));
    {
        // Each zone object lives in a block of its own, so the two are never in force together.
        // The same record gives a different line in each block, which shows that no text or zone
        // is kept from when it was made or first asked.
        const testsupport::HostZone tokyo("Asia/Tokyo");
        QLocale::setDefault(QLocale(u"de_DE"_s));
        EXPECT_EQ(day.line(), u"1 helper job · 5. März");
    }
    {
        const testsupport::HostZone utcZone("UTC");
        QLocale::setDefault(QLocale(u"en_US"_s));
        EXPECT_EQ(day.line(), u"1 helper job · Mar 4 – Mar 5");
    }
    QLocale::setDefault(before);
}

TEST(ImportPhase, TheReviewStartsWithItsOneOpenFolderTicked) {
    // A folder is ticked only in a review, and only when exactly one candidate is not yet
    // imported. Two open ones, none, or an empty list tick nothing, and neither does a single open
    // candidate in the context phase. The selection holds the path and not the name.
    const struct {
        ImportPhase phase;
        QSet<QString> selection;
    } table[] = {
        {ImportPhase::review({candidate(u"a"_s, true), candidate(u"b"_s), candidate(u"c"_s, true)}), {u"/home/me/b"_s}},
        {ImportPhase::review({candidate(u"a"_s), candidate(u"b"_s)}), {}},
        {ImportPhase::review({candidate(u"a"_s, true), candidate(u"b"_s, true)}), {}},
        {ImportPhase::review({}), {}},
        {ImportPhase::context({candidate(u"a"_s)}), {}},
        {ImportPhase::scanning(u"~/code"_s), {}},
        {ImportPhase::done({u"a"_s}), {}},
        {ImportPhase::idle(), {}},
        {ImportPhase::importing(), {}},
        {ImportPhase::failed(u"No folder"_s), {}},
    };
    for (const auto& each : table) {
        EXPECT_EQ(each.phase.initialImportSelection(), each.selection) << each.phase.value.index();
    }
}

TEST(ImportPhase, PhasesAreEqualByCaseAndPayload) {
    ImportCandidate found = candidate(u"atlas"_s);
    ImportCandidate withPast = found;
    withPast.past = work(1, 0, 0);
    EXPECT_NE(found, withPast) << "candidates that differ only in their past";
    // Equal hashes of unequal values would be allowed in general; this asks that the past takes
    // part in the hash. The next check is the strict rule, that equal values hash alike.
    EXPECT_NE(qHash(found), qHash(withPast));
    EXPECT_EQ(qHash(withPast), qHash(ImportCandidate(withPast)));
    EXPECT_NE(ImportPhase::context({found}), ImportPhase::context({withPast}));
    // The same payload under another phase is not equal; the two phases that hold the text "x"
    // below show the same. For finished imports the order of the names counts too.
    EXPECT_NE(ImportPhase::review({found}), ImportPhase::context({found}));
    EXPECT_EQ(ImportPhase::done({u"a"_s, u"b"_s}), ImportPhase::done({u"a"_s, u"b"_s}));
    EXPECT_NE(ImportPhase::done({u"a"_s, u"b"_s}), ImportPhase::done({u"b"_s, u"a"_s}));
    EXPECT_NE(ImportPhase::scanning(u"x"_s), ImportPhase::failed(u"x"_s));
    EXPECT_EQ(ImportPhase(), ImportPhase::idle());
    EXPECT_EQ(found.id(), u"/home/me/atlas");
    EXPECT_FALSE(found.past) << "the past starts absent";
    EXPECT_FALSE(found.hasPastWork());
    // A record with all counts at zero is present, unlike the absent one above, yet both answer
    // that there is no past work.
    withPast.past = work(0, 0, 0);
    EXPECT_FALSE(withPast.hasPastWork()) << "known to be none";
}
