#pragma once

#include "UpdaterFixture.h"

#include "Cuewell/shell/Brand.h"
#include "Cuewell/updater/BundleSignature.h"
#include "support/TempHome.h"

#include <QProcess>
#include <QProcessEnvironment>

// The updater's tests against a real install, in a home of the suite's own:
// the test build's program released with scripts/release (signed with the
// build's own key) and installed with scripts/install, where the installed
// program itself can be started.
class RealInstall : public UpdaterFixture {
protected:
    // The home and a folder for the suite's releases, made once: the program
    // is large, and releasing and installing it takes seconds.
    static void makeHome() {
        home = new testsupport::TempHome;
        releaseFolder = new QTemporaryDir;
    }
    static void TearDownTestSuite() {
        delete releaseFolder;
        releaseFolder = nullptr;
        delete home;
        home = nullptr;
    }
    static bool releaseProgram(const QString& out, const QString& version) {
        return releases::release(out, version, releases::buildKey(), QStringLiteral(TAVRO_BINARY));
    }
    static bool installRelease(const QString& release) {
        return releases::run(QStringLiteral(TAVRO_SOURCE_DIR "/scripts/install"), {release}) == 0;
    }

    // Finds the installed tree and notes it as it is.
    void SetUp() override {
        UpdaterFixture::SetUp();
        data = QDir(qEnvironmentVariable("XDG_DATA_HOME")).absolutePath();
        bundle = QDir(data).filePath("Tavro.app");
        before = releases::snapshot(bundle);
    }
    void TearDown() override {
        UpdaterFixture::TearDown();
        for (const QString& staging : releases::stagingFolders(data)) {
            QDir(QDir(data).filePath(staging)).removeRecursively();
        }
    }

    // The installed program's log and settings.
    static QString programLog() {
        return QDir(qEnvironmentVariable("XDG_STATE_HOME")).filePath(Brand::folder() + "/app.log");
    }
    static QString programLogText() {
        QFile file(programLog());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    static QString programSettings() {
        return QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
            .filePath(Brand::folder() + "/" + Brand::folder() + ".conf");
    }
    // Starts the installed program from its stable path on the Qt platform
    // given, writing its log, with no AI tool to be found.
    static void startInstalled(QProcess& program, const QString& platform) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("TAVRO_UNDER_TEST");
        environment.insert("QT_QPA_PLATFORM", platform);
        environment.insert("CUEWELL_BARE", "1");
        program.setProcessEnvironment(environment);
        program.setStandardInputFile(QProcess::nullDevice());
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QDir::home().filePath(".local/bin/tavro"), {});
    }

    static inline testsupport::TempHome* home = nullptr;
    static inline QTemporaryDir* releaseFolder = nullptr;
    static inline bool made = false;
    QString data;
    QString bundle;
    QMap<QString, QString> before;
};
