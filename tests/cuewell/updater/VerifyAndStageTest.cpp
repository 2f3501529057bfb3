// The proofs of a downloaded archive, over small trees released with the
// real scripts/release and signed with key pairs the tests make: every
// failure has its sentence, nothing lands outside the staging folder, and
// no failure leaves a staging folder behind.

#include "Releases.h"

#include "Cuewell/updater/BundleSignature.h"
#include "Cuewell/updater/ReleaseKeys.h"
#include "Cuewell/updater/UpdateStaging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives each test a signed 1.0 tree as the running installation and the means to make the next
// archive. made() signs and zips a release, changed() alters one after signing, and stage() puts
// either through the proofs against the running tree, while leftBehind() lists the staging folders
// found beside it.
class Staging : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        key = releases::makeKeyPair(folder.path(), "ours");
        // A second key pair that stage() never passes as accepted, so a release signed with it
        // fails on whose key it is and not on a missing signature.
        foreign = releases::makeKeyPair(folder.path(), "theirs");
        ASSERT_EQ(key.publicKey.size(), 32);
        program = path("tavro");
        releases::writeProgram(program);
        const QString zip = made("1.0", key.privatePem);
        running = releases::unpack(zip, path("installed"));
        // The starting point has to verify: a running tree without an identity has every update
        // refused with the signature's sentence, and the cases expecting that sentence would then
        // pass without testing their own change.
        ASSERT_TRUE(BundleSignature::teamID(running, {key.publicKey}).has_value());
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // A release's archive, made by scripts/release.
    QString made(const QString& version, const QString& privatePem) {
        // The counter gives every release and every changed tree a folder of its own. SetUp takes
        // release-1, so a changed() called next works in changed-2 and, through made(), release-3.
        const QString out = path(QStringLiteral("release-%1").arg(++releasesMade));
        EXPECT_TRUE(releases::release(out, version, privatePem, program));
        return QDir(out).filePath("Cuewell.zip");
    }

    // A release changed after signing, zipped again.
    QString changed(const QString& version, const std::function<void(const QString& contents)>& change) {
        const QString tree = path(QStringLiteral("changed-%1").arg(++releasesMade));
        const QString app = releases::unpack(made(version, key.privatePem), tree);
        // The signature is made before this runs and isn't renewed, while stage() hashes the
        // finished zip. The digest therefore matches, and the change is left for the later proofs
        // to find.
        change(QDir(app).filePath("Contents"));
        const QString zip = tree + ".zip";
        EXPECT_TRUE(releases::zipEntries(tree, {"Tavro.app"}, zip));
        return zip;
    }

    platform::Result<QString, UpdateError> stage(const QString& zip, const QString& version,
                                                 std::optional<QString> digest = std::nullopt) {
        return UpdateStaging::verifyAndStage(zip, digest.value_or(releases::sha256Hex(zip)), version, running,
                                             {key.publicKey});
    }

    QStringList leftBehind() const { return releases::stagingFolders(path("installed")); }

    QTemporaryDir folder;
    releases::KeyPair key;
    releases::KeyPair foreign;
    QString program;
    QString running;
    int releasesMade = 0;
};

TEST_F(Staging, AGoodReleaseIsStagedBesideTheRunningTreeAndAnUpperCaseDigestMatches) {
    const QString zip = made("2.0", key.privatePem);
    const auto staged = stage(zip, "2.0", releases::sha256Hex(zip).toUpper());
    ASSERT_TRUE(staged.ok()) << staged.error().localizedDescription().toStdString();
    const QFileInfo app(staged.value());
    EXPECT_EQ(app.fileName(), "Tavro.app");
    EXPECT_EQ(app.absolutePath(), QFileInfo(path("installed/") + leftBehind().value(0)).absoluteFilePath());
    // Mode 0700: the owner may read, write and enter the folder, group and others nothing. Qt
    // reports the current user's rights in bits of their own beside the owner's, so both sets are
    // expected.
    EXPECT_EQ(QFileInfo(app.absolutePath()).permissions() & 0x7777, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                        QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                                        QFileDevice::WriteUser | QFileDevice::ExeUser);
    EXPECT_EQ(BundleSignature::version(staged.value()), "2.0");
    EXPECT_EQ(BundleSignature::teamID(staged.value(), {key.publicKey}), ReleaseKeys::id(key.publicKey));
}

TEST_F(Staging, EachFailureSaysItsSentenceAndLeavesNoStagingFolder) {
    const QString good = made("2.0", key.privatePem);
    const QString corrupt = path("corrupt.zip");
    {
        QFile file(corrupt);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'z'));
    }
    const QString twoApps = path("two.zip");
    const QString noApp = path("none.zip");
    ASSERT_TRUE(releases::craftZip("two-apps", twoApps));
    ASSERT_TRUE(releases::craftZip("no-app", noApp));
    // The tree is changed after signing, yet the sentence expected is about the version, so the
    // version is compared before the signature.
    const QString noVersion = changed("2.0", [](const QString& contents) {
        QFile info(QDir(contents).filePath("Info.json"));
        ASSERT_TRUE(info.open(QIODevice::WriteOnly | QIODevice::Truncate));
        info.write(R"({"name":"Tavro"})");
    });
    const QString oneByte = changed("2.0", [](const QString& contents) {
        QFile program(QDir(contents).filePath("bin/tavro"));
        ASSERT_TRUE(program.open(QIODevice::ReadWrite));
        program.seek(3);
        program.write("X");
    });
    const QString extraFile = changed("2.0", [](const QString& contents) {
        QFile extra(QDir(contents).filePath("bin/helper"));
        ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
        extra.write("#!/bin/sh\n");
    });
    const QString link = changed("2.0", [](const QString& contents) {
        // The target is relative to the link's own folder, so the link points at the program
        // beside it, inside the tree. It is refused for being a link and not for where it leads.
        ASSERT_TRUE(QFile::link("tavro", QDir(contents).filePath("bin/also-tavro")));
    });

    struct Case {
        const char* what;
        QString zip;
        QString version;
        std::optional<QString> digest;
        QString sentence;
    };
    // The version asked for is 2.0 in every case, and each archive but the first is checked
    // against its own digest, so the sentence names the first proof that fails. The digest of the
    // first case has 64 characters, as many as a real one, and fails by its value alone.
    const QList<Case> cases = {
        {"wrong digest", good, "2.0", QString(64, u'0'), "the download didn't match its checksum"},
        {"two apps", twoApps, "2.0", {}, "the update couldn't be unpacked"},
        {"no app", noApp, "2.0", {}, "the update couldn't be unpacked"},
        {"corrupt archive", corrupt, "2.0", {}, "the update couldn't be unpacked"},
        {"other version", made("1.5", key.privatePem), "2.0", {}, "the update is version 1.5, not 2.0"},
        {"no version", noVersion, "2.0", {}, "the update is version , not 2.0"},
        {"unsigned", made("2.0", {}), "2.0", {}, "the update isn't signed by the same developer"},
        {"foreign key", made("2.0", foreign.privatePem), "2.0", {}, "the update isn't signed by the same developer"},
        {"one byte changed", oneByte, "2.0", {}, "the update isn't signed by the same developer"},
        {"extra file", extraFile, "2.0", {}, "the update isn't signed by the same developer"},
        // The listing refuses an archive with a link before it is unpacked.
        {"a link", link, "2.0", {}, "the update couldn't be unpacked"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto staged = stage(test.zip, test.version, test.digest);
        ASSERT_FALSE(staged.ok());
        EXPECT_EQ(staged.error().localizedDescription(), test.sentence);
        EXPECT_EQ(leftBehind(), QStringList());
    }
}

TEST_F(Staging, AnUnsignedRunningTreeAcceptsNoUpdate) {
    // Only the running tree lacks a signature; the archive is good and signed with the accepted
    // key. An update has to match the identity of the running tree, and here there is none to
    // match.
    const QString unsignedTree = releases::unpack(made("1.0", {}), path("unsigned"));
    const QString zip = made("2.0", key.privatePem);
    const auto staged =
        UpdateStaging::verifyAndStage(zip, releases::sha256Hex(zip), "2.0", unsignedTree, {key.publicKey});
    ASSERT_FALSE(staged.ok());
    EXPECT_EQ(staged.error().localizedDescription(), "the update isn't signed by the same developer");
    EXPECT_EQ(releases::stagingFolders(path("unsigned")), QStringList());
}

TEST_F(Staging, ALinkOrAnExtraFileInATreeOnDiskBreaksItsSignature) {
    const QString contents = QDir(running).filePath("Contents");
    ASSERT_TRUE(QFile::link("tavro", QDir(contents).filePath("bin/also-tavro")));
    EXPECT_EQ(BundleSignature::teamID(running, {key.publicKey}), std::nullopt);
    // This release is good in itself, so the refusal below comes from the running tree, whose
    // identity the link has taken away.
    const QString zip = made("2.0", key.privatePem);
    const auto staged = stage(zip, "2.0");
    ASSERT_FALSE(staged.ok());
    EXPECT_EQ(staged.error().localizedDescription(), "the update isn't signed by the same developer");
    EXPECT_EQ(leftBehind(), QStringList());

    ASSERT_TRUE(QFile::remove(QDir(contents).filePath("bin/also-tavro")));
    // Removing the link brings the identity back, which shows that it is worked out anew from the
    // files on disk and that the next refusal is due to the extra file alone.
    ASSERT_TRUE(BundleSignature::teamID(running, {key.publicKey}).has_value());
    QFile extra(QDir(contents).filePath("_CodeSignature/notes.txt"));
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    extra.close();
    EXPECT_EQ(BundleSignature::teamID(running, {key.publicKey}), std::nullopt);
}

TEST_F(Staging, EntriesThatReachOutsideNeverWriteThere) {
    const QString target = path("target");
    ASSERT_TRUE(QDir().mkpath(target));
    struct Case {
        const char* kind;
        QString escaped;
    };
    // Where each crafted archive would leave a file if its entry were followed: next to the
    // staging folder, at an absolute path, and through a link into the target folder.
    const QList<Case> cases = {
        {"parent", path("installed/escaped")},
        {"absolute", "/tmp/tavro-absolute-escape"},
        {"link-then-file", QDir(target).filePath("escaped")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        // The absolute path lies outside the temporary folder and can outlive a run; a file left
        // there earlier would make the exists check below fail.
        QFile::remove(test.escaped);
        const QString zip = path(QString::fromLatin1(test.kind) + ".zip");
        ASSERT_TRUE(releases::craftZip(test.kind, zip, target));
        const auto staged = stage(zip, "2.0");
        ASSERT_FALSE(staged.ok());
        EXPECT_EQ(staged.error().localizedDescription(), "the update couldn't be unpacked");
        EXPECT_FALSE(QFileInfo::exists(test.escaped));
        EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        EXPECT_EQ(leftBehind(), QStringList());
    }
}

TEST(StagingListing, RefusesNamesOutsideLinksAndHugeTotals) {
    EXPECT_FALSE(UpdateStaging::listingRefuses({"Tavro.app/", "Tavro.app/Contents/bin/tavro"}, false, 1000));
    // Two dots inside a name are not a step to the parent, and a total equal to the limit is still
    // accepted; one byte more is refused below.
    EXPECT_FALSE(UpdateStaging::listingRefuses({"Tavro.app/a..b"}, false, UpdateStaging::sizeLimit));
    // The first step up leads back to the top of the archive, the second out of it.
    EXPECT_TRUE(UpdateStaging::listingRefuses({"Tavro.app/../../x"}, false, 10));
    EXPECT_TRUE(UpdateStaging::listingRefuses({".."}, false, 10));
    EXPECT_TRUE(UpdateStaging::listingRefuses({"/etc/x"}, false, 10));
    EXPECT_TRUE(UpdateStaging::listingRefuses({"Tavro.app/x"}, true, 10));
    EXPECT_TRUE(UpdateStaging::listingRefuses({"Tavro.app/x"}, false, UpdateStaging::sizeLimit + 1));
}

}  // namespace
