#pragma once

#include "FeedServer.h"
#include "Releases.h"

#include "Cuewell/updater/Updater.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/log/AppLog.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include <memory>

// An updater on virtual time over a running tree of version 1.0 signed by
// a key the test made, asking a feed on 127.0.0.1, with its log in a file.
class UpdaterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        AppLog::useFile(path("app.log"));
        key = releases::makeKeyPair(folder.path(), "ours");
        program = path("tavro");
        releases::writeProgram(program);
        running = releases::unpack(release("1.0"), path("installed"));
        defaults.set("updateFeed", server.feed().toString());
    }
    void TearDown() override {
        updater.reset();
        testsupport::drainEvents();
        AppLog::useFile({});
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // The archive of a release signed with the test's key.
    QString release(const QString& version, const QString& privatePem = QStringLiteral("ours")) {
        const QString out = path(QStringLiteral("release-%1").arg(++releasesMade));
        const QString pem = privatePem == u"ours" ? key.privatePem : privatePem;
        EXPECT_TRUE(releases::release(out, version, pem, program));
        return QDir(out).filePath("Cuewell.zip");
    }
    // Serves the archive and a record naming it under that version.
    void publish(const QString& zip, const QString& version) {
        QFile file(zip);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        server.answer("/feed/Cuewell.zip", {200, bytes, {}, -1, -1});
        server.answer("/feed/version.json",
                      {200, releases::record(version, releases::sha256Hex(zip), bytes.size()), {}, -1, -1});
    }

    void make(const QString& bundle) {
        updater = std::make_unique<Updater>(
            defaults, Updater::Origin{std::nullopt, InstalledBundle{bundle, "1.0"}, {key.publicKey}});
        holdBack(*updater);
    }
    // A staged update waits as if a call ran throughout, and an install
    // would only count its restart: the test process is never relaunched.
    void holdBack(Updater& held) {
        held.busyWith = [] { return std::optional<QString>(Updater::callRunning()); };
        held.restart = [this] { ++restarts; };
    }
    void make() { make(running); }

    // Runs until no request is in flight and no attempt is under way.
    bool settle() {
        return testsupport::runUntil(
            [this] {
                const auto& phase = updater->phase();
                const bool working = phase && (phase->kind == Updater::Phase::Kind::downloading ||
                                               phase->kind == Updater::Phase::Kind::verifying);
                return !updater->checking() && !working;
            },
            testsupport::realWork);
    }
    bool checkAndSettle() {
        updater->check();
        return settle();
    }

    // A release whose download or proofs fail: the record, the archive's
    // answer and the sentence it ends in (empty: any of the system's own).
    struct BadRelease {
        const char* what;
        QByteArray record;
        FeedServer::Response archive;
        QString sentence;
    };
    // Serves it to a new updater, checks, and expects the attempt to fail
    // with its sentence in the phase and the log.
    void expectFailure(const BadRelease& bad, const QString& version, const std::function<void()>& makeUpdater) {
        server.answer("/feed/version.json", {200, bad.record, {}, -1, -1});
        server.answer("/feed/Cuewell.zip", bad.archive);
        makeUpdater();
        ASSERT_TRUE(checkAndSettle());
        ASSERT_TRUE(updater->phase().has_value());
        ASSERT_EQ(updater->phase()->kind, Updater::Phase::Kind::failed);
        const QString sentence = updater->phase()->message;
        if (bad.sentence.isEmpty()) {
            EXPECT_FALSE(sentence.isEmpty());
        } else {
            EXPECT_EQ(sentence, bad.sentence);
        }
        EXPECT_TRUE(log().contains("update " + version + " failed: " + sentence));
    }

    QString log() const {
        AppLog::flush();
        QFile file(path("app.log"));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath("defaults.ini")};
    FeedServer server;
    releases::KeyPair key;
    QString program;
    QString running;
    int releasesMade = 0;
    int restarts = 0;
    std::unique_ptr<Updater> updater;
};
