// The records of a project's page: the insight's identities and equality,
// the page model's defaults, the standard blocks by name, the folder
// entries, and the sharing records' JSON forms, also as Python's json
// module writes and reads them.

#include "HelvaneUI/shell/FileItem.h"
#include "HelvaneUI/shell/ProjectBlock.h"
#include "HelvaneUI/shell/ProjectDetail.h"
#include "HelvaneUI/shell/ProjectInsight.h"
#include "HelvaneUI/shell/ProjectNotes.h"
#include "HelvaneUI/shell/ProjectSharing.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A moment in March 2026, fixed to UTC so that the results do not depend on the time zone of the
// machine.
QDateTime at(int day, int hour = 9) {
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0), Qt::UTC);
}

// The remaining fields are the same for every plan made here, so two plans differ only by title
// and path unless a test changes more.
ProjectInsight::Plan plan(const QString& title, std::optional<QString> path) {
    return ProjectInsight::Plan{title, u"Next up"_s, std::move(path), false, at(2), u"document"_s};
}

// Runs Python's json module over a script with the text on its input and
// gives what it printed.
QByteArray python(const QString& script, const QByteArray& input = {}) {
    QProcess process;
    process.start(u"/usr/bin/python3"_s, {u"-c"_s, script});
    // The checks here are EXPECT and not ASSERT because a fatal GoogleTest assertion can only
    // stand in a function that returns void. After a failure the function therefore runs on and
    // returns whatever was printed.
    EXPECT_TRUE(process.waitForStarted());
    process.write(input);
    // Closing the channel gives the script its end of input; without it, a script that calls
    // sys.stdin.read() would wait until the timeout of 30 seconds.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30'000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Trimming drops the newline that print adds, so callers can compare the bare text.
    return process.readAllStandardOutput().trimmed();
}

// Takes the direction first, although the record itself begins with the name it is stored as. The
// description and the owner are fixed, so items differ only by the two arguments.
ProjectKeyItem keyItem(const QString& direction, const QString& storeAs) {
    return ProjectKeyItem{storeAs, u"Stripe test key"_s, direction, u"Dana"_s, std::nullopt, std::nullopt};
}

}  // namespace

TEST(ProjectInsight, PlansAreKnownByTheirPathElseByTheirTitle) {
    EXPECT_EQ(plan(u"Ship"_s, u"/p/plan.md"_s).id(), plan(u"Launch"_s, u"/p/plan.md"_s).id())
        << "one path, whatever the titles";
    EXPECT_EQ(plan(u"Ship"_s, std::nullopt).id(), plan(u"Ship"_s, std::nullopt).id());
    EXPECT_EQ(plan(u"Ship"_s, std::nullopt).id(), u"Ship");
    // With no path the title serves as the identity; once a path is set it takes over. Anything
    // that remembers a plan by its id will see another plan after that.
    ProjectInsight::Plan gains = plan(u"Ship"_s, std::nullopt);
    gains.path = u"/p/ship.md"_s;
    EXPECT_EQ(gains.id(), u"/p/ship.md") << "a plan that gains a path changes its identity";
    EXPECT_NE(plan(u"Ship"_s, u"/p/plan.md"_s), plan(u"Launch"_s, u"/p/plan.md"_s))
        << "the same identity is not equality";

    // The two categories share only their name, which is enough for one id, while symbol, count,
    // path and files all differ and make them unequal.
    const ProjectInsight::Category docs{u"Docs"_s, u"doc.text"_s, 4, std::nullopt, {u"/p/a.md"_s}};
    const ProjectInsight::Category otherDocs{u"Docs"_s, u"folder"_s, 9, u"/p/docs"_s, {}};
    EXPECT_EQ(docs.id(), otherDocs.id());
    EXPECT_NE(docs, otherDocs);
    const ProjectInsight::Entry entry{u"e1"_s, u"Fixed the build"_s, u"Claude"_s, at(3), u"job"_s};
    EXPECT_EQ(entry.id, u"e1");
}

TEST(ProjectInsight, InsightsCompareFieldByFieldInOrder) {
    const ProjectInsight::Category docs{u"Docs"_s, u"doc.text"_s, 4, std::nullopt, {}};
    const ProjectInsight::Category code{u"Code"_s, u"curlybraces"_s, 12, u"/p/src"_s, {}};
    const ProjectInsight one{u"app"_s, {docs, code}, {plan(u"Ship"_s, std::nullopt)}, {}, 0};
    ProjectInsight same = one;
    EXPECT_EQ(one, same) << "a copy is equal";
    same.categories = {code, docs};
    EXPECT_NE(one, same) << "the same categories in another order";
    // The total is a field of its own: it stays 0 here although the categories count 4 and 12
    // files, so it is not derived from them.
    EXPECT_EQ(one.totalFiles, 0) << "no files counted beside non-empty categories is a value like any other";

    ProjectInsight::Plan moved = plan(u"Ship"_s, std::nullopt);
    // 09:00 in UTC becomes 10:00 at an offset of one hour, which is the same instant, and
    // QDateTime compares instants.
    moved.date = at(2).toOffsetFromUtc(3600);
    EXPECT_EQ(moved, plan(u"Ship"_s, std::nullopt)) << "dates compare as instants";
    moved.date = std::nullopt;
    EXPECT_NE(moved, plan(u"Ship"_s, std::nullopt)) << "absent is not present";
}

TEST(ProjectDetail, TheTenArgumentsLeaveTheRestAtTheirDefaults) {
    // The last argument is the list of connections, with one entry marked ok. The checks below
    // hold the flags at false and the optional parts at unset, so code that fills in only the ten
    // arguments gets none of them by accident.
    const ProjectDetail detail(u"p1"_s, u"Atlas"_s, u"/home/me/atlas"_s, u"~/atlas"_s, u"main"_s, u"github.com"_s, 0,
                               {}, {}, {{u"GitHub"_s, u"me/atlas"_s, true}});
    EXPECT_EQ(detail.id, u"p1");
    EXPECT_EQ(detail.changedFiles, 0);
    ASSERT_EQ(detail.connections.size(), 1);
    EXPECT_TRUE(detail.connections.first().ok);
    EXPECT_FALSE(detail.canInvite);
    EXPECT_FALSE(detail.teamUnavailable);
    EXPECT_FALSE(detail.loadingFiles);
    EXPECT_FALSE(detail.role);
    EXPECT_FALSE(detail.members);
    EXPECT_FALSE(detail.insight);
    EXPECT_FALSE(detail.customPage);
    EXPECT_FALSE(detail.sharing);
    EXPECT_FALSE(detail.network);
    EXPECT_FALSE(detail.notes);
    EXPECT_FALSE(detail.masters);
}

TEST(ProjectBlock, BlocksAreStoredByTheirExactNames) {
    // The order of the list is checked only at its ends, together with its length; the table below
    // covers each block by name.
    const QList<ProjectBlock>& all = projectblock::allCases();
    ASSERT_EQ(all.size(), 7);
    EXPECT_EQ(all.first(), ProjectBlock::work);
    EXPECT_EQ(all.last(), ProjectBlock::results);
    // The stored name and the shown title are separate: git is titled Repository and work is
    // titled Now. A title can be reworded without touching stored data, while a changed name would
    // no longer read back what was stored.
    const struct {
        ProjectBlock block;
        const char16_t* name;
        const char16_t* title;
    } table[] = {{ProjectBlock::work, u"work", u"Now"},
                 {ProjectBlock::files, u"files", u"Files"},
                 {ProjectBlock::git, u"git", u"Repository"},
                 {ProjectBlock::plans, u"plans", u"Plans"},
                 {ProjectBlock::log, u"log", u"Log"},
                 {ProjectBlock::connections, u"connections", u"Connections"},
                 {ProjectBlock::results, u"results", u"Results"}};
    for (const auto& each : table) {
        EXPECT_EQ(projectblock::rawValue(each.block), QStringView(each.name));
        EXPECT_EQ(projectblock::title(each.block), QStringView(each.title));
        // Reading the name back must give the same block, so the two directions cannot drift
        // apart.
        EXPECT_EQ(projectblock::fromRawValue(each.name), each.block);
    }
    // Only an exact name is accepted. A capital letter, an empty text or a trailing space gives no
    // block at all, not a default one.
    EXPECT_EQ(projectblock::fromRawValue(u"Files"), std::nullopt) << "no case folding";
    EXPECT_EQ(projectblock::fromRawValue(u""), std::nullopt);
    EXPECT_EQ(projectblock::fromRawValue(u"files "), std::nullopt);
}

TEST(FileItem, APathIsTheIdentityAndAllFourFieldsTheValue) {
    const FileItem before{u"/p/readme.md"_s, u"readme.md"_s, false, at(1)};
    const FileItem after{u"/p/readme.md"_s, u"readme.md"_s, false, at(2)};
    EXPECT_EQ(before.id(), after.id());
    EXPECT_NE(before, after);
    // The set works by full value and not by id: the repeated item is kept once, while the same
    // path with another date stays as a second element, which makes 2.
    const QSet<FileItem> items{before, after, before};
    EXPECT_EQ(items.size(), 2);
    // 09:00 in UTC and 07:00 at two hours behind are equal dates, so the items are equal and must
    // hash alike; otherwise a QSet could hold both.
    EXPECT_EQ(qHash(before), qHash(FileItem{u"/p/readme.md"_s, u"readme.md"_s, false, at(1).toOffsetFromUtc(-7200)}))
        << "an equal instant hashes alike";

    const ProjectNotes::Note note{u"build"_s, u"How to build"_s, u"how-to"_s, u"Ninja"_s, at(4)};
    EXPECT_EQ(note.id(), u"build");
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments.
    EXPECT_EQ((ProjectNotes{u"/p/.notes"_s, {note}}), (ProjectNotes{u"/p/.notes"_s, {note}}));
    EXPECT_NE((ProjectNotes{u"/p/.notes"_s, {note}}), (ProjectNotes{u"/p/.notes"_s, {}}));
}

TEST(ProjectSharing, OnlyTheFourLevelsTravel) {
    // The last two numbers are jobs_per_day, 20, and jobsToday, 0. Only the first of them belongs
    // to the JSON form.
    EXPECT_EQ(ProjectSharing::defaults, (ProjectSharing{u"allow"_s, u"allow"_s, u"allow"_s, 20, 0}));
    EXPECT_TRUE(ProjectSharing::defaults.keys.isEmpty());
    // The input also carries jobsToday, keys and files. They do not make the read fail, but they
    // are dropped: the count stays 0 despite the 3 in the text, and both lists stay empty.
    const platform::Result<ProjectSharing> read = ProjectSharing::fromJson(
        R"({"documents":"ask","results":"allow","jobs":"never","jobs_per_day":5,"jobsToday":3,)"
        R"("keys":[{"store_as":"k","what":"w","direction":"out","owner":"me"}],"files":[1,2]})");
    ASSERT_TRUE(read) << read.error().message.toStdString();
    EXPECT_EQ(read->jobsToday, 0);
    EXPECT_TRUE(read->keys.isEmpty());
    EXPECT_TRUE(read->files.isEmpty());
    EXPECT_EQ(read->jobs_per_day, 5);
    const platform::Result<QByteArray> written = read->toJson();
    ASSERT_TRUE(written);
    // The comparison is byte for byte, so it also fixes the compact form without spaces and the
    // keys in alphabetical order.
    EXPECT_EQ(*written, R"({"documents":"ask","jobs":"never","jobs_per_day":5,"results":"allow"})");

    ProjectSharing busier = *read;
    // Equality covers jobsToday and the keys, which the JSON leaves out. Equal JSON therefore does
    // not show that two records are equal.
    busier.jobsToday = 2;
    EXPECT_NE(busier, *read) << "the same JSON form, yet unequal";
    EXPECT_EQ(*busier.toJson(), *written);
    ProjectSharing withKey = *read;
    withKey.keys.append(keyItem(u"out"_s, u"stripe"_s));
    EXPECT_NE(withKey, *read);
}

TEST(ProjectSharing, AMissingOrMistypedLevelDoesNotRead) {
    // In turn: a level left out, a number given as text, a null, a number where text belongs, a
    // fraction, an array at the top and a text cut short. Each refuses the whole record; no level
    // falls back to its default.
    const char* refused[] = {
        R"({"documents":"ask","results":"allow","jobs":"never"})",
        R"({"documents":"ask","results":"allow","jobs":"never","jobs_per_day":"5"})",
        R"({"documents":"ask","results":"allow","jobs":"never","jobs_per_day":null})",
        R"({"documents":1,"results":"allow","jobs":"never","jobs_per_day":5})",
        R"({"documents":"ask","results":"allow","jobs":"never","jobs_per_day":5.5})",
        R"(["documents"])",
        R"({"documents":"ask",)",
    };
    for (const char* json : refused) {
        const platform::Result<ProjectSharing> read = ProjectSharing::fromJson(json);
        EXPECT_FALSE(read) << json;
        // The error is asked for only when the read failed, so a wrongly accepted text is reported
        // by the check above without touching an error that is not there.
        if (!read) {
            EXPECT_FALSE(read.error().message.isEmpty()) << json;
        }
    }
    const platform::Result<ProjectSharing> missing =
        ProjectSharing::fromJson(R"({"documents":"ask","results":"allow","jobs":"never"})");
    ASSERT_FALSE(missing);
    // The message has to name the key that is missing, so that whoever reads it can find the fault
    // in the data.
    EXPECT_TRUE(missing.error().message.contains(u"jobs_per_day")) << missing.error().message.toStdString();
}

TEST(ProjectKeyItem, OptionalKeysAreWrittenOnlyWhenPresent) {
    // Neither the null nor the unknown key colour survives: writing the item back gives just the
    // four required keys.
    const platform::Result<ProjectKeyItem> bare =
        ProjectKeyItem::fromJson(R"({"store_as":"stripe","what":"Stripe","direction":"in","owner":"Dana",)"
                                 R"("everyone":null,"colour":"blue"})");
    ASSERT_TRUE(bare) << bare.error().message.toStdString();
    EXPECT_EQ(bare->everyone, std::nullopt) << "null reads as absent";
    EXPECT_EQ(bare->holders, std::nullopt);
    EXPECT_EQ(*bare->toJson(), R"({"direction":"in","owner":"Dana","store_as":"stripe","what":"Stripe"})");

    const platform::Result<ProjectKeyItem> shared = ProjectKeyItem::fromJson(
        R"({"store_as":"s","what":"w","direction":"out","owner":"me","everyone":false,"holders":["a","b"]})");
    ASSERT_TRUE(shared);
    // An explicit false is distinct from an absent value and is written out again, so testing only
    // whether the optional is set would not tell what was chosen.
    EXPECT_EQ(shared->everyone, false) << "false is kept";
    EXPECT_EQ(shared->holders, (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(*shared->toJson(),
              R"({"direction":"out","everyone":false,"holders":["a","b"],"owner":"me","store_as":"s","what":"w"})");
    // A number does not pass for a boolean, and one wrong element in holders refuses the whole
    // item. Optional keys may be absent or null, but not of another type. The last case lacks
    // store_as, which is required.
    EXPECT_FALSE(
        ProjectKeyItem::fromJson(R"({"store_as":"s","what":"w","direction":"out","owner":"me","everyone":1})"));
    EXPECT_FALSE(
        ProjectKeyItem::fromJson(R"({"store_as":"s","what":"w","direction":"out","owner":"me","holders":[1]})"));
    EXPECT_FALSE(ProjectKeyItem::fromJson(R"({"what":"w","direction":"out","owner":"me"})"));
}

TEST(ProjectKeyItem, TheIdRunsDirectionAndVaultNameTogether) {
    EXPECT_EQ(keyItem(u"out"_s, u"stripe"_s).id(), u"outstripe");
    EXPECT_NE(keyItem(u"in"_s, u"stripe"_s).id(), keyItem(u"out"_s, u"stripe"_s).id());
    // Both ids come out as inkey, because nothing separates the two parts. With the directions in
    // and out alone this cannot happen, since those ids already differ in their first letter.
    EXPECT_EQ(keyItem(u"in"_s, u"key"_s).id(), keyItem(u"ink"_s, u"ey"_s).id())
        << "the same characters split at another point give the same id";
    EXPECT_NE(keyItem(u"in"_s, u"key"_s), keyItem(u"ink"_s, u"ey"_s));
}

TEST(SharedFileItem, TheDateIsRfc3339InUtcWithMilliseconds) {
    // The size is 2 to the power of 53 plus 1, the first whole number a double cannot hold; read
    // through a double it would end in 992. The time carries an offset of two hours, so
    // 10:15:30.250 is 08:15:30.250 in UTC.
    const platform::Result<SharedFileItem> read = SharedFileItem::fromJson(
        R"({"id":"f1","direction":"in","who":"Dana","name":"plan.pdf","size":9007199254740993,)"
        R"("path":null,"reason":"the offer","at":"2026-03-04T10:15:30.250+02:00","extra":[1]})");
    ASSERT_TRUE(read) << read.error().message.toStdString();
    EXPECT_EQ(read->size, 9007199254740993LL) << "a 64-bit size survives unrounded";
    EXPECT_EQ(read->path, std::nullopt);
    EXPECT_EQ(read->reason, u"the offer"_s);
    EXPECT_EQ(read->at, QDateTime(QDate(2026, 3, 4), QTime(8, 15, 30, 250), Qt::UTC));
    // Written back, the time is in UTC with a Z and three digits of milliseconds, and both the
    // null path and the unknown key extra are gone.
    EXPECT_EQ(*read->toJson(), R"({"at":"2026-03-04T08:15:30.250Z","direction":"in","id":"f1","name":"plan.pdf",)"
                               R"("reason":"the offer","size":9007199254740993,"who":"Dana"})");
    // In turn: a date without a time, a time without a zone, a time given as a number, a missing
    // size and a path that is a number. A time without a zone is refused because it does not name
    // one instant.
    const char* refused[] = {
        R"({"id":"f1","direction":"in","who":"D","name":"n","size":1,"at":"2026-03-04"})",
        R"({"id":"f1","direction":"in","who":"D","name":"n","size":1,"at":"2026-03-04T10:15:30"})",
        R"({"id":"f1","direction":"in","who":"D","name":"n","size":1,"at":1700000000})",
        R"({"id":"f1","direction":"in","who":"D","name":"n","at":"2026-03-04T10:15:30Z"})",
        R"({"id":"f1","direction":"in","who":"D","name":"n","size":1,"path":3,"at":"2026-03-04T10:15:30Z"})",
    };
    for (const char* json : refused) {
        EXPECT_FALSE(SharedFileItem::fromJson(json)) << json;
    }
}

TEST(SharingJson, PythonsObjectsReadAndOursReadBackInPython) {
    // Python writes None as null and, by default, letters outside ASCII as escapes, so this also
    // covers the decoding of escaped names. The nested note is an unknown key and must not disturb
    // the read.
    const QByteArray fromPython = python(uR"(import json
print(json.dumps({"id": "f2", "direction": "out", "who": "Bo", "name": "ünïcode.txt", "size": 2**62 + 1,
                  "reason": None, "at": "2026-03-04T10:15:30.5Z", "note": {"deep": [1, 2.5, None]}}))
)"_s);
    const platform::Result<SharedFileItem> file = SharedFileItem::fromJson(fromPython);
    ASSERT_TRUE(file) << file.error().message.toStdString() << " in " << fromPython.toStdString();
    EXPECT_EQ(file->size, (qint64(1) << 62) + 1);
    EXPECT_EQ(file->name, u"ünïcode.txt");
    EXPECT_EQ(file->reason, std::nullopt);
    // One digit after the seconds is a fraction and not a count of milliseconds: .5 reads as 500
    // ms.
    EXPECT_EQ(file->at, QDateTime(QDate(2026, 3, 4), QTime(10, 15, 30, 500), Qt::UTC));

    const QByteArray keyFromPython = python(uR"(import json
print(json.dumps({"store_as": "s", "what": "w", "direction": "out", "owner": "me", "everyone": True,
                  "holders": None}))
)"_s);
    const platform::Result<ProjectKeyItem> key = ProjectKeyItem::fromJson(keyFromPython);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->everyone, true);
    EXPECT_EQ(key->holders, std::nullopt);

    // One record a line, in the order in which the script unpacks them. The written form is
    // compact, so a record spans no more than its own line and the script gets exactly three.
    const QByteArray ours = *file->toJson() + "\n" + *key->toJson() + "\n" + *ProjectSharing::defaults.toJson();
    // A failed assert ends Python with a nonzero exit code, which the helper reports along with
    // the error output, and the closing word is then never printed. The half second read earlier
    // must come back as .500Z, and the absent reason must not appear as a key.
    const QByteArray readBack = python(uR"(import sys, json
file, key, sharing = [json.loads(line) for line in sys.stdin.read().splitlines()]
assert file["size"] == 2**62 + 1 and isinstance(file["size"], int)
assert file["at"] == "2026-03-04T10:15:30.500Z" and "reason" not in file
assert key == {"store_as": "s", "what": "w", "direction": "out", "owner": "me", "everyone": True}
assert sorted(sharing) == ["documents", "jobs", "jobs_per_day", "results"] and sharing["jobs_per_day"] == 20
print("read")
)"_s,
                                       ours);
    EXPECT_EQ(readBack, "read");
}
