/*
 * Checks how permission requests and their answers pass through a folder as files, where
 * `<id>.req.json` holds a request and `<id>.res.json` its answer. The fixture gives each test a
 * fresh temporary folder with an ApprovalFolder on it, and the tests write request files by hand,
 * then list or answer them through that object. The current time is always an argument, so expiry
 * is tested by passing other times and never by waiting. An answer file, once there, takes its
 * request off the list and makes later answers fail.
 */
#include "HelvaneKit/phonebridge/ApprovalFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <dirent.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

using Answer = ApprovalFolder::AnswerResult;

namespace {

// The same instant as the "created" text in request(), so expected times can be written as offsets
// from it.
const QDateTime created = QDateTime::fromMSecsSinceEpoch(1714557600000, Qt::UTC);  // 2024-05-01T10:00:00Z

// A request that is valid as it stands. Tests change or remove one key at a time, so a refusal can
// be put down to that key.
QJsonObject request(const QString& id) {
    return QJsonObject{{"id", id},
                       {"tool", "Bash"},
                       {"summary", "Run the tests"},
                       {"detail", "npm test"},
                       {"folder", "/home/u/code"},
                       {"always_allowed", true},
                       {"created", "2024-05-01T10:00:00Z"}};
}

class ApprovalFolderTest : public ::testing::Test {
protected:
    // ASSERT_TRUE leaves only this helper when the open fails, and the test itself runs on. The
    // bytes reach the disk when the file object is destroyed on return.
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void writeRequest(const QString& id, const QJsonObject& object) const {
        write(id + QStringLiteral(".req.json"), QJsonDocument(object).toJson());
    }
    // Gives empty bytes when no answer file can be opened, so a missing answer and an empty one
    // look alike here.
    QByteArray answerOf(const QString& id) const {
        QFile file(dir.filePath(id + QStringLiteral(".res.json")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Hidden entries are included, so a leftover temporary file whose name starts with a dot would
    // show up too.
    QStringList names() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Keeps the order pending() gives, which the ordering test depends on.
    QStringList pendingIds(const QDateTime& now) const {
        QStringList ids;
        for (const PhoneApproval& approval : folder.pending(now)) {
            ids.append(approval.id);
        }
        return ids;
    }

    // Must stay declared before the folder member: members are built in declaration order, and the
    // folder's initializer reads this path.
    QTemporaryDir dir;
    ApprovalFolder folder{dir.path()};
};

TEST_F(ApprovalFolderTest, RequestIds) {
    const QString hundred(100, u'a');
    struct Case {
        QString id;
        bool valid;
    };
    // The length limit is tested from both sides: 100 characters pass and 101 do not. The dot and
    // the slash are refused because an id becomes part of a file name, where "../x" would lead out
    // of the folder.
    for (const Case& c :
         {Case{hundred, true}, Case{hundred + u'a', false}, Case{QStringLiteral("Az09_-"), true},
          Case{QStringLiteral("a.b"), false}, Case{QStringLiteral("a/b"), false}, Case{QStringLiteral("../x"), false},
          Case{QStringLiteral("a b"), false}, Case{QStringLiteral("caf\u00e9"), false}, Case{QString(), false}}) {
        EXPECT_EQ(ApprovalFolder::validId(c.id), c.valid) << qPrintable(c.id);
        if (!c.valid) {
            // The refusal has to be invalidId and not notFound, which shows that the id's form is
            // judged before any request is looked up.
            EXPECT_EQ(folder.answer(c.id, true, false, created), Answer::invalidId);
        }
    }
    EXPECT_TRUE(names().isEmpty()) << "invalid ids never touch the folder";
}

TEST_F(ApprovalFolderTest, ReadsARequestAsThePhoneIsShownIt) {
    writeRequest(QStringLiteral("r1"), request(QStringLiteral("r1")));
    const std::optional<PhoneApproval> approval = folder.request(QStringLiteral("r1"));
    ASSERT_TRUE(approval);
    PhoneApproval expected;
    expected.id = QStringLiteral("r1");
    expected.tool = QStringLiteral("Bash");
    expected.summary = QStringLiteral("Run the tests");
    expected.detail = QStringLiteral("npm test");
    expected.folder = QStringLiteral("/home/u/code");
    // The risk is not in the file; it is worked out from the request. The tool "Bash" with a
    // harmless summary and always_allowed true gives "medium".
    expected.risk = QStringLiteral("medium");
    expected.alwaysAllowed = true;
    expected.createdAt = created;
    // The expiry is derived as well: 600 seconds after creation, 10:10:00 for this request.
    expected.expiresAt = created.addSecs(600);
    EXPECT_EQ(*approval, expected);
}

TEST_F(ApprovalFolderTest, RequestsThatCannotBeReadAreNeitherListedNorAnswerable) {
    // The id inside the file differs from the one in the file name, and such a request is dropped.
    QJsonObject other = request(QStringLiteral("someone-else"));
    writeRequest(QStringLiteral("mismatch"), other);
    QJsonObject noAlways = request(QStringLiteral("no-always"));
    noAlways.remove(QStringLiteral("always_allowed"));
    writeRequest(QStringLiteral("no-always"), noAlways);
    QJsonObject noCreated = request(QStringLiteral("no-created"));
    noCreated.remove(QStringLiteral("created"));
    writeRequest(QStringLiteral("no-created"), noCreated);
    // Keys are matched exactly, so the camel-case spelling counts as a missing always_allowed.
    QJsonObject camel = request(QStringLiteral("camel"));
    camel.remove(QStringLiteral("always_allowed"));
    camel.insert(QStringLiteral("alwaysAllowed"), true);
    writeRequest(QStringLiteral("camel"), camel);
    // A detail may be absent or null, but a number in its place makes the whole request
    // unreadable.
    QJsonObject wrongType = request(QStringLiteral("wrong-type"));
    wrongType.insert(QStringLiteral("detail"), 3);
    writeRequest(QStringLiteral("wrong-type"), wrongType);
    // A creation time that cannot be read would keep the request open for
    // ever, so such a request is not offered at all.
    QJsonObject badTime = request(QStringLiteral("bad-time"));
    badTime.insert(QStringLiteral("created"), QStringLiteral("yesterday"));
    writeRequest(QStringLiteral("bad-time"), badTime);
    // JSON that stops midway, as a reader would find it while a writer is still at work.
    write(QStringLiteral("torn.req.json"), "{\"id\": \"torn\", \"to");
    QJsonObject nulls = request(QStringLiteral("nulls"));
    nulls.insert(QStringLiteral("detail"), QJsonValue::Null);
    nulls.remove(QStringLiteral("folder"));
    writeRequest(QStringLiteral("nulls"), nulls);

    EXPECT_EQ(pendingIds(created), QStringList{QStringLiteral("nulls")});
    for (const QString id :
         {"mismatch", "no-always", "no-created", "camel", "wrong-type", "bad-time", "torn", "missing"}) {
        // "missing" has no file at all and gets the same result as the files that cannot be read.
        EXPECT_EQ(folder.answer(id, true, false, created), Answer::notFound) << qPrintable(id);
    }
    const std::optional<PhoneApproval> nullsApproval = folder.request(QStringLiteral("nulls"));
    ASSERT_TRUE(nullsApproval);
    EXPECT_EQ(nullsApproval->detail, std::nullopt);
    EXPECT_EQ(nullsApproval->folder, std::nullopt);
}

TEST_F(ApprovalFolderTest, CreationTimes) {
    struct Case {
        QString text;
        // Distance from 10:00:00Z in milliseconds, or nullopt where the text must be refused.
        std::optional<qint64> msecsFromCreated;
    };
    // Fractions are cut to milliseconds, so .123456 counts as 123. The offset is taken off to
    // reach UTC: 10:00 at +02:00 is 08:00Z, two hours earlier, and 10:00 at -01:30 is 11:30Z,
    // ninety minutes later. A text without a zone is refused, as its instant would be ambiguous.
    const Case cases[] = {
        {QStringLiteral("2024-05-01T10:00:00Z"), 0},
        {QStringLiteral("2024-05-01T10:00:00.5Z"), 500},
        {QStringLiteral("2024-05-01T10:00:00.123456+02:00"), -2 * 3600 * 1000 + 123},
        {QStringLiteral("2024-05-01T10:00:00.123456789012-01:30"), 90 * 60 * 1000 + 123},
        {QStringLiteral("2024-05-01T10:00:00.Z"), 0},
        {QStringLiteral("2024-05-01T10:00:00"), std::nullopt},
        {QStringLiteral("2024-05-01T10:00:00.5"), std::nullopt},
        {QStringLiteral("2024-05-01 10:00:00Z"), std::nullopt},
        {QStringLiteral("2024-13-01T10:00:00Z"), std::nullopt},
        {QStringLiteral("yesterday"), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QDateTime> parsed = ApprovalFolder::parseTime(c.text);
        EXPECT_EQ(parsed.has_value(), c.msecsFromCreated.has_value()) << qPrintable(c.text);
        // Both sides are checked so that a mismatch already reported above does not lead to
        // reading an empty optional.
        if (parsed && c.msecsFromCreated) {
            EXPECT_EQ(created.msecsTo(*parsed), *c.msecsFromCreated) << qPrintable(c.text);
        }
    }
}

TEST_F(ApprovalFolderTest, RequestsExpireSixHundredSecondsAfterCreation) {
    writeRequest(QStringLiteral("late"), request(QStringLiteral("late")));
    writeRequest(QStringLiteral("in-time"), request(QStringLiteral("in-time")));
    // The limit is exclusive: at 599.9 seconds both requests are open, at exactly 600 neither is.
    EXPECT_EQ(pendingIds(created.addMSecs(599'900)).size(), 2);
    EXPECT_TRUE(pendingIds(created.addSecs(600)).isEmpty());
    EXPECT_EQ(folder.answer(QStringLiteral("late"), true, false, created.addSecs(600)), Answer::expired);
    EXPECT_EQ(folder.answer(QStringLiteral("in-time"), true, false, created.addMSecs(599'900)), Answer::written);
    // Asking with the earlier time lists "late" again, so the expired attempt left no answer
    // behind; "in-time" stays away because its answer file exists.
    EXPECT_EQ(pendingIds(created), QStringList{QStringLiteral("late")}) << "an answered request is never listed";
}

TEST_F(ApprovalFolderTest, AlwaysOnlyForAnAllowTheRequestOffersForGood) {
    struct Case {
        bool allow;
        bool always;
        bool offered;
        QByteArray written;
    };
    // "always" is written as true only when the answer allows, asks for always, and the request
    // offers it. If one of the three is missing, the answer is still written, with always false.
    const Case cases[] = {
        {true, true, true, "{\"allow\":true,\"always\":true}"},
        {true, true, false, "{\"allow\":true,\"always\":false}"},
        {false, true, true, "{\"allow\":false,\"always\":false}"},
        {true, false, true, "{\"allow\":true,\"always\":false}"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString id = QStringLiteral("req-%1").arg(++n);
        QJsonObject object = request(id);
        object.insert(QStringLiteral("always_allowed"), c.offered);
        writeRequest(id, object);
        EXPECT_EQ(folder.answer(id, c.allow, c.always, created), Answer::written);
        EXPECT_EQ(answerOf(id), c.written) << n;
        struct stat found {};
        ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(id + QStringLiteral(".res.json"))).constData(), &found), 0);
        // The mask drops the file type bits. What remains must be read and write for the owner
        // alone.
        EXPECT_EQ(found.st_mode & 0777, 0600u);
    }
}

TEST_F(ApprovalFolderTest, RiskOfARequest) {
    struct Case {
        QString tool;
        QString summary;
        bool alwaysAllowed;
        QString risk;
    };
    // The first three summaries raise "Edit" from low to high, whatever their letter case. Tool
    // names ignore case too, as "sHeLL" shows. The last two rows differ only in alwaysAllowed, and
    // false alone is enough for high.
    const Case cases[] = {
        {QStringLiteral("Edit"), QStringLiteral("Run SUDO apt upgrade"), true, QStringLiteral("high")},
        {QStringLiteral("Edit"), QStringLiteral("git push -f origin"), true, QStringLiteral("high")},
        {QStringLiteral("Edit"), QStringLiteral("Approve the PAYMENT"), true, QStringLiteral("high")},
        {QStringLiteral("Edit"), QStringLiteral("pseudo-code"), true, QStringLiteral("low")},
        {QStringLiteral("Bash"), QStringLiteral("List files"), true, QStringLiteral("medium")},
        {QStringLiteral("sHeLL"), QStringLiteral("List files"), true, QStringLiteral("medium")},
        {QStringLiteral("Read"), QStringLiteral("List files"), true, QStringLiteral("low")},
        {QStringLiteral("Read"), QStringLiteral("List files"), false, QStringLiteral("high")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ApprovalFolder::risk(c.tool, c.summary, c.alwaysAllowed), c.risk) << qPrintable(c.summary);
    }
}

TEST_F(ApprovalFolderTest, OfManyRacingAnswersExactlyOneIsWritten) {
    writeRequest(QStringLiteral("race"), request(QStringLiteral("race")));
    ASSERT_EQ(folder.answer(QStringLiteral("race"), true, false, created), Answer::written);
    // The later denial must not replace the allow already on disk, which the next line reads back.
    EXPECT_EQ(folder.answer(QStringLiteral("race"), false, false, created), Answer::alreadyAnswered);
    EXPECT_EQ(answerOf(QStringLiteral("race")), "{\"allow\":true,\"always\":false}");

    writeRequest(QStringLiteral("crowd"), request(QStringLiteral("crowd")));
    constexpr int writers = 24;
    // Sized before the threads start, so each one writes its own slot without a lock and nothing
    // is reallocated under them.
    std::vector<Answer> results(writers);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < writers; ++i) {
        threads.emplace_back([&, i] {
            // Every thread spins here until the flag is set, so that the writes overlap as much as
            // possible instead of following thread creation.
            while (!go) {
            }
            // Straight to the link, as a writer that passed the check just
            // before another published.
            results[size_t(i)] = ApprovalFolder::writeOnce(QByteArray::number(i), dir.filePath("crowd.res.json"));
        });
    }
    go = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    const auto winner = std::find(results.begin(), results.end(), Answer::written);
    ASSERT_NE(winner, results.end());
    EXPECT_EQ(std::count(results.begin(), results.end(), Answer::written), 1);
    EXPECT_EQ(std::count(results.begin(), results.end(), Answer::alreadyAnswered), writers - 1);
    // Each thread wrote its own index, so the file's content names the thread that must have been
    // told "written". If thread 7 won, the file holds "7".
    EXPECT_EQ(answerOf(QStringLiteral("crowd")), QByteArray::number(winner - results.begin()));
    // The losers must clear away their temporary files as well.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ApprovalFolderTest, OpenRequestsOldestFirstTiesInListingOrder) {
    QJsonObject older = request(QStringLiteral("older"));
    // One minute older than the others, yet still open at the time asked about.
    older.insert(QStringLiteral("created"), QStringLiteral("2024-05-01T09:59:00Z"));
    writeRequest(QStringLiteral("older"), older);
    for (const QString id : {"tie-a", "tie-b", "tie-c", "tie-d"}) {
        writeRequest(id, request(id));
    }
    write(QStringLiteral("notes.txt"), "not a request");
    // The order the folder lists its names in.
    QStringList listed;
    // Read with readdir because QDir would sort the names, while ties are expected in the unsorted
    // order of the directory itself.
    DIR* stream = ::opendir(QFile::encodeName(dir.path()).constData());
    ASSERT_NE(stream, nullptr);
    while (const dirent* entry = ::readdir(stream)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name.startsWith(u"tie-")) {
            // Cuts ".req.json", nine characters, to leave the id.
            listed.append(name.chopped(9));
        }
    }
    ::closedir(stream);
    EXPECT_EQ(pendingIds(created), QStringList{QStringLiteral("older")} + listed);
    // A folder that does not exist counts as having no requests.
    EXPECT_TRUE(ApprovalFolder(dir.filePath(QStringLiteral("missing"))).pending(created).empty());
}

TEST_F(ApprovalFolderTest, AnAnswerThatCannotBeWrittenIsNotFound) {
    // The parent folder is missing, so no file can be made, and this must not be mistaken for an
    // answer that already exists.
    EXPECT_EQ(ApprovalFolder::writeOnce("{}", dir.filePath(QStringLiteral("missing/x.res.json"))), Answer::notFound);
}

}  // namespace
