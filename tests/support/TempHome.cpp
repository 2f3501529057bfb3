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

}  // namespace

TempHome::TempHome() : dir_(QDir::tempPath() + QStringLiteral("/tavro-test-home-XXXXXX")) {
    if (!dir_.isValid()) {
        qFatal("Couldn't create a temporary home: %s", qPrintable(dir_.errorString()));
    }
    for (const auto& [variable, relative] : homeFolders) {
        const QString folder = QDir::cleanPath(dir_.path() + u'/' + QString::fromLatin1(relative));
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        saved_[variable] = {qEnvironmentVariableIsSet(variable), qgetenv(variable)};
        qputenv(variable, QFile::encodeName(folder));
    }
}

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
