#include "HelvaneKit/phonebridge/NonceLedger.h"
#include "HelvaneKit/link/ActionCanonical.h"
#include "HelvaneKit/link/DirectCoding.h"
#include "HelvaneKit/link/TestOnlySoftwareActionSigner.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using Failure = ActionVerifier::Failure;
using namespace std::chrono_literals;

namespace {

const QDateTime now = QDateTime::fromMSecsSinceEpoch(1769850307250, Qt::UTC);
const QString commandId = QStringLiteral("5d1c2f0e-9a53-4c0e-8a52-3f0d0e3b6a11");
const QStringList fields = ActionCanonical::commandFields(QStringLiteral("make test"), QStringLiteral("~/code"));

struct Phone {
    TestOnlySoftwareActionSigner signer{*P256PrivateKey::generate()};

    ActionProof prove(const QDateTime& at) const {
        return ActionCanonical::prove(signer, DirectKind::commandRun, commandId, fields, QStringLiteral("Run"), at)
            .value();
    }
    std::optional<Failure> verify(NonceLedger& ledger, const ActionProof& proof, const QDateTime& at) const {
        return ledger.verify(proof, DirectKind::commandRun, commandId, fields, signer.publicKey(),
                             ActionCanonical::commandTTL, at);
    }
};

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject ledgerObject(const QString& path) {
    return QJsonDocument::fromJson(contents(path)).object();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Takes the file-permission overrides out of this thread's effective
// capabilities while it lives, so a folder without write permission binds
// even when the tests run as root.
class WithoutPermissionOverrides {
public:
    WithoutPermissionOverrides() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        ::syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        ::syscall(SYS_capset, &header_, reduced);
    }
    ~WithoutPermissionOverrides() { ::syscall(SYS_capset, &header_, saved_); }
    WithoutPermissionOverrides(const WithoutPermissionOverrides&) = delete;
    WithoutPermissionOverrides& operator=(const WithoutPermissionOverrides&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
};

class LedgerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString url = dir.filePath(QStringLiteral("bridge/state/nonces.json"));
    Phone phone;
};

TEST_F(LedgerTest, AProofIsAcceptedOnceEvenAcrossRestarts) {
    const mode_t saved = ::umask(022);
    const ActionProof proof = phone.prove(now);
    {
        NonceLedger ledger(url, now);
        EXPECT_EQ(phone.verify(ledger, proof, now), std::nullopt);
        EXPECT_EQ(phone.verify(ledger, proof, now), Failure::replayed);
    }
    ::umask(saved);
    NonceLedger restarted(url, now.addSecs(1));
    EXPECT_EQ(phone.verify(restarted, proof, now.addSecs(1)), Failure::replayed);
    EXPECT_EQ(phone.verify(restarted, proof, now.addSecs(31)), Failure::stale) << "past its time to live";
    EXPECT_EQ(ledgerObject(url).keys(), QStringList{proof.nonce});
    EXPECT_EQ(ledgerObject(url).value(proof.nonce).toString(), DirectCoding::formatDate(now.addSecs(60)));

    struct stat found {};
    ASSERT_EQ(::stat(QFile::encodeName(url).constData(), &found), 0);
    EXPECT_EQ(found.st_mode & 0777, 0600u);
    for (const QString folder : {"bridge", "bridge/state"}) {
        ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(folder)).constData(), &found), 0);
        EXPECT_EQ(found.st_mode & 0777, 0700u) << qPrintable(folder);
    }
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("bridge/state"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("nonces.json")});
}

TEST_F(LedgerTest, WithoutAFileNoncesLiveInMemory) {
    NonceLedger ledger(std::nullopt, now);
    const ActionProof proof = phone.prove(now);
    EXPECT_EQ(phone.verify(ledger, proof, now), std::nullopt);
    EXPECT_EQ(phone.verify(ledger, proof, now), Failure::replayed);
    EXPECT_EQ(phone.verify(ledger, phone.prove(now), now), std::nullopt) << "a fresh proof";
    EXPECT_EQ(ledger.verify(std::nullopt, DirectKind::commandRun, commandId, fields, phone.signer.publicKey(),
                            ActionCanonical::commandTTL, now),
              Failure::missing);
}

TEST_F(LedgerTest, ADamagedLedgerRefusesEveryProofIssuedBeforeTheStart) {
    for (const QByteArray& damage : {QByteArray("{not json"), QByteArray("{\"n\":\"not a date\"}"), QByteArray("[]")}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(url).absolutePath()));
        writeFile(url, damage);
        NonceLedger ledger(url, now);
        EXPECT_EQ(phone.verify(ledger, phone.prove(now.addSecs(-1)), now), Failure::replayed) << damage.constData();
        EXPECT_EQ(phone.verify(ledger, phone.prove(now), now.addSecs(1)), std::nullopt) << damage.constData();
        EXPECT_EQ(ledgerObject(url).size(), 1) << "the ledger is whole again";
    }
}

TEST_F(LedgerTest, ForgetsNoncesWhoseTimeHasPassed) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(url).absolutePath()));
    writeFile(url, DirectCoding::encode(QJsonObject{{"past", DirectCoding::formatDate(now.addSecs(-1))},
                                                    {"until_now", DirectCoding::formatDate(now)},
                                                    {"live_one-x", DirectCoding::formatDate(now.addSecs(5))}}));
    NonceLedger ledger(url, now);
    const ActionProof proof = phone.prove(now);
    ASSERT_EQ(phone.verify(ledger, proof, now), std::nullopt);
    QStringList expected{QStringLiteral("live_one-x"), proof.nonce};
    expected.sort();
    EXPECT_EQ(ledgerObject(url).keys(), expected) << "keys are written as they came, sorted";
}

TEST_F(LedgerTest, ANonceThatCannotBeSavedIsRefusedAndStillUsed) {
    const QString folder = QFileInfo(url).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray before = DirectCoding::encode(QJsonObject{{"kept", DirectCoding::formatDate(now.addSecs(5))}});
    writeFile(url, before);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
    NonceLedger ledger(url, now);
    const ActionProof proof = phone.prove(now);
    {
        WithoutPermissionOverrides binding;
        EXPECT_EQ(phone.verify(ledger, proof, now), Failure::notRecorded);
        EXPECT_EQ(phone.verify(ledger, proof, now), Failure::replayed);
    }
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    EXPECT_EQ(contents(url), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("nonces.json")});
}

TEST_F(LedgerTest, CopiesArrivingTogetherAreAcceptedOnce) {
    NonceLedger ledger(url, now);
    const ActionProof proof = phone.prove(now);
    constexpr int copies = 8;
    std::vector<std::optional<Failure>> results(copies);
    std::vector<std::thread> threads;
    for (int i = 0; i < copies; ++i) {
        threads.emplace_back([&, i] { results[size_t(i)] = phone.verify(ledger, proof, now); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(std::count(results.begin(), results.end(), std::nullopt), 1);
    EXPECT_EQ(std::count(results.begin(), results.end(), Failure::replayed), copies - 1);
}

TEST_F(LedgerTest, AWriterKilledMidSaveNeverLeavesATornLedger) {
    QRandomGenerator random(20261217);
    for (int round = 0; round < 10; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(TAVRO_LEDGER_WRITER), {url});
        ASSERT_TRUE(writer.waitForStarted());
        // Killed at once after a save it reported, while the next is under way.
        const int saves = random.bounded(1, 4);
        QByteArray reported;
        while (reported.count('\n') < saves) {
            ASSERT_TRUE(writer.waitForReadyRead(60'000)) << round;
            reported += writer.readAllStandardOutput();
        }
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(60'000));
        reported += writer.readAllStandardOutput();

        const QByteArray saved = contents(url);
        QJsonParseError error;
        const QJsonObject ledger = QJsonDocument::fromJson(saved, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << "round " << round << ": " << saved.size() << " bytes";
        ASSERT_EQ(ledger.size(), 3000);
        const QString generation = ledger.begin().key().section(u'-', 0, 0);
        for (auto entry = ledger.begin(); entry != ledger.end(); ++entry) {
            ASSERT_TRUE(entry.key().startsWith(generation + u'-')) << "one save, not two mixed";
        }
        const int last = reported.trimmed().split('\n').last().toInt();
        EXPECT_GE(generation.mid(3).toInt(), last) << "a reported save is never lost";
        NonceLedger reloaded(url, now);
        EXPECT_EQ(QDir(QFileInfo(url).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("nonces.json")})
            << "round " << round << ": the killed save's temporary file is gone";
        EXPECT_EQ(phone.verify(reloaded, phone.prove(now.addSecs(-1)), now), std::nullopt)
            << "the ledger reads whole, so older proofs are not distrusted";
    }
}

TEST_F(LedgerTest, OpeningRemovesOnlyTheTemporaryFilesOfItsOwnUnfinishedSaves) {
    const QString folder = QFileInfo(url).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString uuid = QStringLiteral("0f8e3a52-5b1c-4d2e-9a77-13c6d2e0b4f1");
    const QStringList unfinished{QStringLiteral(".nonces.json.") + uuid,
                                 QStringLiteral(".nonces.json.") + QUuid::createUuid().toString(QUuid::WithoutBraces)};
    const QStringList kept{
        QStringLiteral("nonces.json.") + uuid,             // not hidden
        QStringLiteral(".other.json.") + uuid,             // another file's save
        QStringLiteral(".nonces.json.") + uuid + u'x',     // more after the UUID
        QStringLiteral(".nonces.json.") + uuid.toUpper(),  // not how a save names it
        QStringLiteral(".nonces.json.bak"),
        QStringLiteral(".nonces.jsonx") + uuid,
        QStringLiteral("notes.txt"),
    };
    for (const QString& name : unfinished + kept) {
        writeFile(QDir(folder).filePath(name), QByteArray(100 * 1024, '{'));
    }
    ASSERT_TRUE(
        QDir(folder).mkdir(QStringLiteral(".nonces.json.") + QUuid::createUuid().toString(QUuid::WithoutBraces)));
    NonceLedger ledger(url, now);
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    EXPECT_EQ(QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1)
        << "a folder of that name is not a save's file";
    EXPECT_EQ(phone.verify(ledger, phone.prove(now), now), std::nullopt) << "a ledger that had no file starts empty";
}

}  // namespace
