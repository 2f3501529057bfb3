// Bad releases against a real install: the test build's program released
// with scripts/release (signed with the build's own key) and installed with
// scripts/install into a home of the test's own. Each bad release ends in
// its sentence, and afterwards the installed tree is byte for byte as it
// was, its signature still holds, no staging folder is left and the
// installed program still starts.

#include "RealInstall.h"

#include "Cuewell/updater/ReleaseKeys.h"
#include "Cuewell/updater/UpdateStaging.h"

using namespace std::chrono_literals;

namespace {

using Kind = Updater::Phase::Kind;

// Tests share one release and one install, since making them means running the real scripts. The
// tests therefore rest on each other leaving the installed tree as it was, which expectUntouched
// checks by comparing it with `before`.
class BadReleases : public RealInstall {
protected:
    // One install for the suite.
    static void SetUpTestSuite() {
        makeHome();
        const QString installed = releaseFolder->path();
        // The install is tried only if the release was made. The result is kept for SetUp, which
        // fails each test at once if either step failed.
        made = releaseProgram(installed, "1.0.0") && installRelease(installed);
    }

    void SetUp() override {
        RealInstall::SetUp();
        ASSERT_TRUE(made);
        ASSERT_TRUE(QFileInfo(QDir(data).filePath("applications/tavro.desktop")).isFile());
        // The command in the home must be a link to the program inside the bundle, so an update
        // that replaces the bundle's contents also changes what the command starts.
        ASSERT_EQ(QFileInfo(QDir::home().filePath(".local/bin/tavro")).symLinkTarget(),
                  QDir(bundle).filePath("Contents/bin/tavro"));
        ASSERT_EQ(BundleSignature::teamID(bundle, ReleaseKeys::trusted()), ReleaseKeys::id(ReleaseKeys::trusted()[0]));
    }

    // Gives each case a fresh updater, so a phase or a refused record from the case before can't
    // affect it. The test needs canSelfUpdate to be true: an updater that can't replace its tree
    // announces a found release without fetching it, and no bad archive would be looked at.
    void makeOnInstall() {
        updater = std::make_unique<Updater>(
            defaults,
            Updater::Origin{std::nullopt, InstalledBundle::of(QDir(bundle).filePath("Contents/bin/tavro"), "dev"),
                            ReleaseKeys::trusted()});
        holdBack(*updater);
        ASSERT_EQ(updater->current(), "1.0.0");
        ASSERT_TRUE(updater->canSelfUpdate());
    }

    // The installed program starts and logs its start line.
    void expectTheInstallStarts() {
        // A start line left by an earlier call would satisfy the wait below at once, so the log
        // goes first.
        QFile::remove(programLog());
        QProcess program;
        startInstalled(program, "offscreen");
        ASSERT_TRUE(program.waitForStarted());
        const QString line = "Tavro " + Brand::version() + " started";
        // The result is kept and not asserted here, so the program is ended before the expectation
        // is reported, whatever the outcome.
        const bool started =
            testsupport::runUntil([&] { return programLogText().contains(line); }, testsupport::realWork);
        program.terminate();
        program.waitForFinished(30'000);
        EXPECT_TRUE(started) << program.readAll().constData();
    }

    // Compares the tree and its signature before starting the program, so the comparison shows the
    // update's effect and not that of a running program.
    void expectUntouched() {
        EXPECT_EQ(releases::snapshot(bundle), before);
        EXPECT_TRUE(BundleSignature::teamID(bundle, ReleaseKeys::trusted()).has_value());
        EXPECT_EQ(releases::stagingFolders(data), QStringList());
        expectTheInstallStarts();
    }
};

TEST_F(BadReleases, EachEndsInItsSentenceAndLeavesTheInstalledTreeRunnable) {
    const QString signedZip = release("2.0.0", releases::buildKey());
    QFile file(signedZip);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    const QString digest = releases::sha256Hex(signedZip);
    QByteArray tampered = good;
    // Flips one bit of the middle byte, for example 0x41 to 0x61. The length stays the same, so
    // the size in the record still fits and the digest has to reveal the change.
    tampered[tampered.size() / 2] = char(tampered[tampered.size() / 2] ^ 0x20);
    const auto archiveOf = [](const QString& zip) {
        QFile archive(zip);
        archive.open(QIODevice::ReadOnly);
        return archive.readAll();
    };
    const QString foreignPem = releases::makeKeyPair(folder.path(), "foreign").privatePem;
    const QString foreignZip = release("2.0.0", foreignPem);
    const QString unsignedZip = release("2.0.0", QString());
    // Signed with the right key, so its signature gives no reason to refuse it; the version inside
    // the archive does.
    const QString olderZip = release("0.9.0", releases::buildKey());

    // The first three cases keep the good archive's digest and size in the record and spoil what
    // is sent. The last three give the digest and size of the archive that is really sent, so it
    // passes the checksum and is refused by the later check the case is about: the signature or
    // the version.
    const QList<BadRelease> cases = {
        {"the server closes early",
         releases::record("2.0.0", digest, good.size()),
         {200, good, {}, good.size() / 3, -1},
         {}},
        {"fewer bytes than zip_size",
         releases::record("2.0.0", digest, good.size()),
         {200, good.left(good.size() / 3), {}, -1, -1},
         "the download didn't match its checksum"},
        {"a tampered archive",
         releases::record("2.0.0", digest, good.size()),
         {200, tampered, {}, -1, -1},
         "the download didn't match its checksum"},
        {"a foreign key",
         releases::record("2.0.0", releases::sha256Hex(foreignZip), archiveOf(foreignZip).size()),
         {200, archiveOf(foreignZip), {}, -1, -1},
         "the update isn't signed by the same developer"},
        {"unsigned",
         releases::record("2.0.0", releases::sha256Hex(unsignedZip), archiveOf(unsignedZip).size()),
         {200, archiveOf(unsignedZip), {}, -1, -1},
         "the update isn't signed by the same developer"},
        {"a downgrade",
         releases::record("2.0.0", releases::sha256Hex(olderZip), archiveOf(olderZip).size()),
         {200, archiveOf(olderZip), {}, -1, -1},
         "the update is version 0.9.0, not 2.0.0"},
    };
    for (const BadRelease& bad : cases) {
        SCOPED_TRACE(bad.what);
        expectFailure(bad, "2.0.0", [this] { makeOnInstall(); });
        // Checked after each case and not once at the end, so damage is reported under the name of
        // the case that did it.
        expectUntouched();
    }

    // A record naming an older version is never fetched at all.
    const int fetched = server.hits("/feed/Cuewell.zip");
    server.answer("/feed/version.json",
                  {200, releases::record("0.9.0", releases::sha256Hex(olderZip), 10), {}, -1, -1});
    makeOnInstall();
    ASSERT_TRUE(checkAndSettle());
    EXPECT_EQ(updater->phase(), std::nullopt);
    // The cases above have already fetched from this address, so the count is compared with the
    // one taken before the check and not with zero.
    EXPECT_EQ(server.hits("/feed/Cuewell.zip"), fetched);

    // And the good release is found, fetched, proven and staged.
    server.answer("/feed/version.json", {200, releases::record("2.0.0", digest, good.size()), {}, -1, -1});
    server.answer("/feed/Cuewell.zip", {200, good, {}, -1, -1});
    makeOnInstall();
    ASSERT_TRUE(checkAndSettle());
    ASSERT_EQ(updater->phase()->kind, Kind::waiting) << updater->phase()->message.toStdString();
    EXPECT_TRUE(log().contains("update 2.0.0 available"));
    EXPECT_TRUE(log().contains("update 2.0.0 downloaded and checked"));
    // Reaching the waiting phase only stages the new tree; the installed one stays at 1.0.0.
    EXPECT_EQ(releases::snapshot(bundle), before);
}

TEST_F(BadReleases, TheRealReleaseOfTheProgramIsAcceptedAndRefusedOnceOneByteOfItChanges) {
    const QString zip = QDir(releaseFolder->path()).filePath("Cuewell.zip");
    // The version asked for is the installed one, 1.0.0, and the call accepts it. Refusing a
    // release that isn't newer is thus not done here but earlier, when the record is judged.
    const auto staged =
        UpdateStaging::verifyAndStage(zip, releases::sha256Hex(zip), "1.0.0", bundle, ReleaseKeys::trusted());
    ASSERT_TRUE(staged.ok()) << staged.error().localizedDescription().toStdString();
    EXPECT_EQ(releases::snapshot(staged.value()), before);
    // The staged app lies inside a staging folder, so its parent is removed. Left in place, it
    // would break the expectation of no staging folders further down.
    QDir(QFileInfo(staged.value()).absolutePath()).removeRecursively();

    const QString tree = path("changed");
    const QString app = releases::unpack(zip, tree);
    QFile program(QDir(app).filePath("Contents/bin/tavro"));
    ASSERT_TRUE(program.open(QIODevice::ReadWrite));
    program.seek(program.size() / 2);
    // peek reads the byte without moving the position, so the write below replaces that same byte
    // and the program keeps its length.
    const char byte = program.peek(1).at(0);
    program.write(QByteArray(1, char(byte ^ 0x01)));
    program.close();
    const QString changedZip = path("changed.zip");
    ASSERT_TRUE(releases::zipEntries(tree, {"Tavro.app"}, changedZip));
    // The digest is taken from the changed archive, so the checksum matches and the refusal has to
    // come from the signature.
    const auto refused = UpdateStaging::verifyAndStage(changedZip, releases::sha256Hex(changedZip), "1.0.0", bundle,
                                                       ReleaseKeys::trusted());
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().localizedDescription(), "the update isn't signed by the same developer");
    EXPECT_EQ(releases::stagingFolders(data), QStringList());
    expectUntouched();
}

}  // namespace
