/*
 * Creates each folder under one root, points its variable there and remembers the previous value,
 * which the destructor puts back.
 */
#include "support/TempHome.h"

#include <QDir>
#include <QFile>

namespace testsupport {
namespace {

const std::pair<const char*, const char*> homeFolders[] = {
    {"HOME", ""},
    {"XDG_CONFIG_HOME", ".config"},
    {"XDG_DATA_HOME", ".local/share"},
    {"XDG_STATE_HOME", ".local/state"},
    {"XDG_CACHE_HOME", ".cache"},
    {"XDG_RUNTIME_DIR", "runtime"},
};

bool continuedHome = false;

}  // namespace

TempHome::TempHome() {
    if (!qEnvironmentVariableIsEmpty("TAVRO_TEST_HOME")) {
        // Only the program's own home continues; homes its tests make are new.
        path_ = qEnvironmentVariable("TAVRO_TEST_HOME");
        qunsetenv("TAVRO_TEST_HOME");
        continuedHome = true;
    } else {
        dir_.emplace(QDir::tempPath() + QStringLiteral("/tavro-test-home-XXXXXX"));
        if (!dir_->isValid()) {
            qFatal("Couldn't create a temporary home: %s", qPrintable(dir_->errorString()));
        }
        path_ = dir_->path();
    }
    for (const auto& [variable, relative] : homeFolders) {
        // An empty relative part leaves a trailing slash, which cleanPath drops: "/tmp/h/" becomes
        // "/tmp/h".
        const QString folder = QDir::cleanPath(path_ + u'/' + QString::fromLatin1(relative));
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Saved before the overwrite; the flag tells an unset variable from one set to empty,
        // since qgetenv gives an empty array for both.
        saved_[variable] = {qEnvironmentVariableIsSet(variable), qgetenv(variable)};
        qputenv(variable, QFile::encodeName(folder));
    }
}

bool TempHome::continued() {
    return continuedHome;
}

// The variables are restored in the body, before the member dir_ goes and removes a folder it
// created.
TempHome::~TempHome() {
    for (const auto& [variable, previous] : saved_) {
        if (previous.first) {
            qputenv(variable.constData(), previous.second);
        } else {
            qunsetenv(variable.constData());
        }
    }
}

}  // namespace testsupport
