// The check cycle on virtual time against a feed on 127.0.0.1: when it
// asks, what a record changes, and when an archive is fetched.

#include "UpdaterFixture.h"

#include "Cuewell/updater/BundleSignature.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

using Kind = Updater::Phase::Kind;

class CheckCycle : public UpdaterFixture {};

// Counted from the start, the virtual clock goes to 19 s (no check), 20 s (first), 620 s (second),
// 650 s (none, after a wake at 635 s) and 681 s (third, after a wake at 666 s). The last check is
// 30 s old in the first wake case and 61 s old in the other.
TEST_F(CheckCycle, ChecksAfter20sEvery600sAndAfterAWakeOnlyWhenStale) {
    // The digest and size are made up: the record names the running version, so no archive is
    // fetched and compared with them.
    server.answer("/feed/version.json", {200, releases::record("1.0", QString(64, u'a'), 10), {}, -1, -1});
    const auto checks = [this] { return server.hits("/feed/version.json"); };

    // What an earlier run staged goes at the start.
    const QString leftover = path("installed/.tavro-update-Ab12Cd");
    ASSERT_TRUE(QDir().mkpath(leftover + "/Tavro.app/Contents"));
    make();
    updater->start();
    // The clock hasn't moved yet, so the leftover goes within start() itself and doesn't wait for
    // the first check. The running tree in the same folder stays.
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_TRUE(QFileInfo::exists(running));

    // Stopping one second short and then adding that second pins the first check to 20 s.
    clock.advance(19s);
    ASSERT_TRUE(settle());
    EXPECT_EQ(checks(), 0);
    clock.advance(1s);
    ASSERT_TRUE(settle());
    EXPECT_EQ(checks(), 1);
    EXPECT_EQ(updater->checked(), clock.now());
    EXPECT_FALSE(updater->unreachable());
    // The same version as the running one: nothing is available.
    EXPECT_EQ(updater->available(), std::nullopt);

    clock.advance(600s);
    ASSERT_TRUE(settle());
    EXPECT_EQ(checks(), 2);

    // 15 s after a wake, 30 s after the last check: too soon.
    clock.advance(15s);
    updater->woke();
    clock.advance(15s);
    // The wake's own check falls due here, 15 s after it, and is dropped because the last check is
    // too recent.
    ASSERT_TRUE(settle());
    EXPECT_EQ(checks(), 2);
    // 15 s after a later wake, 61 s after it: a check.
    clock.advance(16s);
    updater->woke();
    clock.advance(15s);
    ASSERT_TRUE(settle());
    EXPECT_EQ(checks(), 3);
}

TEST_F(CheckCycle, ANewerRecordFoundTwiceIsLoggedAndAnnouncedOnceAndABadAnswerKeepsIt) {
    // A tree whose name is not "<name>.app" is not replaced in place: found
    // releases are announced, not fetched.
    const QString elsewhere = path("installed/Tavro.bundle");
    ASSERT_TRUE(QDir().rename(running, elsewhere));
    make(elsewhere);
    // The rest of the test depends on this: with a replaceable tree the made-up digests would lead
    // to downloads that fail.
    ASSERT_FALSE(updater->canSelfUpdate());
    QSignalSpy announced(updater.get(), &Updater::availableChanged);
    server.answer("/feed/version.json", {200, releases::record("2.0", QString(64, u'a'), 10), {}, -1, -1});
    ASSERT_TRUE(checkAndSettle());
    ASSERT_TRUE(checkAndSettle());
    ASSERT_TRUE(updater->available().has_value());
    EXPECT_EQ(updater->available()->version, "2.0");
    // The second check found the same record, so neither the signal nor the log line came again.
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(log().count("update 2.0 available"), 1);
    EXPECT_EQ(server.hits("/feed/Cuewell.zip"), 0);
    const auto checked = updater->checked();

    struct Case {
        const char* what;
        FeedServer::Response response;
    };
    // One answer for each way a record can be unusable: a status that isn't 200, a missing field
    // and a body that can't be parsed. The second names version 3.0, so taking it by mistake would
    // show as a changed available version.
    const QList<Case> cases = {
        {"404", {404, "gone", {}, -1, -1}},
        {"no zip_sha256", {200, R"({"version":"3.0"})", {}, -1, -1}},
        {"not JSON", {200, "<html>", {}, -1, -1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Moves the time on before each bad answer, so a check that wrongly counted as a good one
        // would change checked().
        clock.advance(1s);
        server.answer("/feed/version.json", test.response);
        ASSERT_TRUE(checkAndSettle());
        EXPECT_TRUE(updater->unreachable());
        EXPECT_EQ(updater->available()->version, "2.0");
        EXPECT_EQ(updater->checked(), checked);
    }
    EXPECT_EQ(announced.count(), 1);

    // A redirect followed to a 200 answer is a record like any other.
    server.answer("/feed/version.json", {302, {}, {"Location: /moved/version.json"}, -1, -1});
    server.answer("/moved/version.json", {200, releases::record("2.1", QString(64, u'b'), 10), {}, -1, -1});
    ASSERT_TRUE(checkAndSettle());
    // One good answer is enough to clear the mark the bad ones set.
    EXPECT_FALSE(updater->unreachable());
    EXPECT_EQ(updater->available()->version, "2.1");
    EXPECT_EQ(server.hits("/moved/version.json"), 1);

    // An older record: nothing available, and no archive asked for.
    server.answer("/feed/version.json", {200, releases::record("0.9", QString(64, u'c'), 10), {}, -1, -1});
    ASSERT_TRUE(checkAndSettle());
    // The 2.1 found before is withdrawn: what is available follows the latest good record, even
    // when that goes back.
    EXPECT_EQ(updater->available(), std::nullopt);
    EXPECT_EQ(server.hits("/feed/Cuewell.zip"), 0);
    EXPECT_EQ(updater->phase(), std::nullopt);
}

TEST_F(CheckCycle, ANewerSignedReleaseIsDownloadedCheckedAndWaitsAndLaterChecksOnlyMoveTheirTime) {
    publish(release("2.0"), "2.0");
    make();
    // Watches from before the check, so the phases passed on the way to waiting are counted too.
    QSignalSpy phases(updater.get(), &Updater::phaseChanged);
    ASSERT_TRUE(checkAndSettle());
    ASSERT_TRUE(updater->phase().has_value());
    ASSERT_EQ(updater->phase()->kind, Kind::waiting) << updater->phase()->message.toStdString();
    EXPECT_EQ(phases.count(), 3);  // downloading, verifying, waiting
    EXPECT_TRUE(log().contains("update 2.0 available"));
    EXPECT_TRUE(log().contains("update 2.0 downloaded and checked"));
    ASSERT_TRUE(updater->staged().has_value());
    EXPECT_EQ(BundleSignature::version(*updater->staged()), "2.0");
    // The staged tree is all that is left of the attempt: the download went.
    const QStringList staging = releases::stagingFolders(path("installed"));
    ASSERT_EQ(staging.size(), 1);
    // The staging folder is made beside the installed tree and named by the updater, so the test
    // finds it by listing and not by a fixed name.
    EXPECT_EQ(QDir(path("installed/") + staging.first()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"Tavro.app"});

    clock.advance(5min);
    ASSERT_TRUE(checkAndSettle());
    // lastCheck moves with this check while the feed's count stays at 1: with an update staged, a
    // due check is noted but sends no request.
    EXPECT_EQ(updater->lastCheck(), clock.now());
    EXPECT_EQ(server.hits("/feed/version.json"), 1);
    EXPECT_EQ(updater->phase()->kind, Kind::waiting);
    // Nothing more to fetch while an update is staged.
    updater->updateNow();
    EXPECT_EQ(updater->phase()->kind, Kind::waiting);
    EXPECT_EQ(server.hits("/feed/Cuewell.zip"), 1);
}

TEST_F(CheckCycle, AReadOnlyTreeAnnouncesButOnlyUpdateNowDownloads) {
    if (::geteuid() == 0) {
        // Permissions do not hold the super-user back; a tree not named
        // "<name>.app" stands for one that cannot be replaced.
        const QString elsewhere = path("installed/Tavro.bundle");
        ASSERT_TRUE(QDir().rename(running, elsewhere));
        make(elsewhere);
    } else {
        // Without write permission on Contents an ordinary user can't replace the tree, which
        // canSelfUpdate has to notice. The expectation after the two branches holds for both.
        ASSERT_TRUE(QFile::setPermissions(QDir(running).filePath("Contents"), QFile::ReadOwner | QFile::ExeOwner));
        make();
    }
    ASSERT_FALSE(updater->canSelfUpdate());
    publish(release("2.0"), "2.0");
    ASSERT_TRUE(checkAndSettle());
    EXPECT_EQ(updater->available()->version, "2.0");
    // A phase begins with a download, so none here means that the check stopped at announcing.
    EXPECT_EQ(updater->phase(), std::nullopt);
    EXPECT_EQ(server.hits("/feed/Cuewell.zip"), 0);

    updater->updateNow();
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.hits("/feed/Cuewell.zip"), 1);
    ASSERT_TRUE(updater->phase().has_value());
    // The archive is fetched and proven like any other, though the updater can't put it in place
    // by itself.
    EXPECT_EQ(updater->phase()->kind, Kind::waiting) << updater->phase()->message.toStdString();
    // Gives the write permission back so that the temporary folder can be deleted with its
    // contents. In the super-user's branch the tree has been renamed, so this finds nothing to
    // change, and its result isn't looked at.
    QFile::setPermissions(QDir(running).filePath("Contents"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(CheckCycle, AnArchiveThatFailedItsProofsIsNotFetchedAgainUntilTheRecordChangesOrTheUserAsks) {
    const QString zip = release("2.0");
    publish(zip, "2.0");
    // Replaces the record publish() has just put up, so it must come after it. The archive itself
    // stays good; its record is what doesn't fit.
    server.answer("/feed/version.json", {200, releases::record("2.0", QString(64, u'0'), 10), {}, -1, -1});
    make();
    ASSERT_TRUE(checkAndSettle());
    ASSERT_EQ(updater->phase(), Updater::Phase::failure("the download didn't match its checksum"));
    EXPECT_TRUE(log().contains("update 2.0 failed: the download didn't match its checksum"));
    EXPECT_EQ(releases::stagingFolders(path("installed")), QStringList());

    ASSERT_TRUE(checkAndSettle());
    // The record is asked for again, but the archive count stays at 1: the updater remembers that
    // this record's archive failed.
    EXPECT_EQ(server.hits("/feed/version.json"), 2);
    EXPECT_EQ(server.hits("/feed/Cuewell.zip"), 1);

    updater->updateNow();
    ASSERT_TRUE(settle());
    // Asking by hand passes over that memory. The record is still the wrong one, so the archive is
    // fetched a second time and fails again.
    EXPECT_EQ(server.hits("/feed/Cuewell.zip"), 2);
    EXPECT_EQ(updater->phase()->kind, Kind::failed);

    // The corrected record is another record: fetched, proven, staged.
    publish(zip, "2.0");
    ASSERT_TRUE(checkAndSettle());
    // The version is 2.0 as before, so what is remembered is the failed record and not its version
    // number.
    EXPECT_EQ(server.hits("/feed/Cuewell.zip"), 3);
    EXPECT_EQ(updater->phase()->kind, Kind::waiting) << updater->phase()->message.toStdString();
}

TEST_F(CheckCycle, DownloadsThatBreakOffRunLongOrGoElsewhereFailWithTheirSentence) {
    const QString zip = release("2.0");
    QFile file(zip);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString digest = releases::sha256Hex(zip);
    // Builds a record with the archive's true digest, a size of the caller's choice and, if given,
    // an address. With no address the archive is expected beside the record, at /feed/Cuewell.zip.
    const auto recordWith = [&](qint64 size, const QString& url) {
        QJsonObject record{{"version", "2.0"}, {"zip_sha256", digest}, {"zip_size", size}};
        if (!url.isEmpty()) {
            record.insert("zip_url", url);
        }
        return QJsonDocument(record).toJson(QJsonDocument::Compact);
    };
    // In the first case the bytes sent do match the digest, and the size, one byte too small, is
    // what refuses them. In the last, the good archive is still served at the feed's usual path,
    // so success would mean the updater had ignored the record's address and fallen back to that
    // path.
    const QList<BadRelease> cases = {
        {"longer than zip_size",
         recordWith(bytes.size() - 1, {}),
         {200, bytes, {}, -1, -1},
         "the download didn't match its checksum"},
        {"fewer bytes than zip_size",
         recordWith(bytes.size(), {}),
         {200, bytes.left(bytes.size() / 2), {}, -1, -1},
         "the download didn't match its checksum"},
        {"not found", recordWith(bytes.size(), {}), {404, "gone", {}, -1, -1}, "the update wasn't sent"},
        {"over plain http elsewhere",
         recordWith(bytes.size(), "http://updates.example.org/Cuewell.zip"),
         {200, bytes, {}, -1, -1},
         "the update wasn't sent"},
    };
    for (const BadRelease& bad : cases) {
        SCOPED_TRACE(bad.what);
        expectFailure(bad, "2.0", [this] { make(); });
        // A download that breaks off must take its staging folder with it, or each failed try
        // would leave one beside the installed tree.
        EXPECT_EQ(releases::stagingFolders(path("installed")), QStringList());
    }

    // A record naming its archive elsewhere on the feed's server.
    server.answer("/other/Tavro-2.0.zip", {200, bytes, {}, -1, -1});
    server.answer("/feed/version.json",
                  {200, recordWith(bytes.size(), server.at("/other/Tavro-2.0.zip").toString()), {}, -1, -1});
    make();
    ASSERT_TRUE(checkAndSettle());
    // The archive came from the address in the record, which is accepted here because it lies on
    // the feed's own server.
    EXPECT_EQ(server.hits("/other/Tavro-2.0.zip"), 1);
    EXPECT_EQ(updater->phase()->kind, Kind::waiting) << updater->phase()->message.toStdString();
}

}  // namespace
