/*
 * Sets up and removes the private folder a harness run works in. enter() reads the user's
 * settings, makes the folder, redirects the product's places into it, writes the settings there
 * and then swaps the key store; leave() deletes the folder. The path of the current home is shared
 * state behind a mutex.
 */
#include "Cuewell/harness/HarnessHome.h"

#include "Cuewell/harness/HarnessTexts.h"
#include "Cuewell/harness/ReadOnlyKeyStore.h"
#include "Platform/files/DurableReplace.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "Platform/places/Places.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

QMutex homeMutex;
std::optional<QString>& currentHome() {
    static std::optional<QString> home;
    return home;
}

QString settingsFileBelow(const QString& configBase) {
    const QString product = platform::Places::productFolder();
    return configBase + u'/' + product + u'/' + product + u".conf"_s;
}

// The user's settings as they are now; nothing when there are none.
std::optional<QByteArray> usersSettings() {
    // The same path expression names the run's own file once the bases are redirected, so this has
    // to run before that.
    QFile file(settingsFileBelow(platform::Places::xdgConfigHome()));
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        // A file that can't be opened counts as none: the run then starts without settings instead
        // of failing.
        return std::nullopt;
    }
    return file.readAll();
}

platform::Outcome<> seed(const QByteArray& settings) {
    const auto folder = platform::Places::config();
    if (!folder.ok()) {
        return folder.error();
    }
    const QString file = settingsFileBelow(platform::Places::xdgConfigHome());
    if (const auto replaced = platform::replaceDurably(file, settings); !replaced) {
        return platform::fail(harnesstexts::homeNotSeeded(file, replaced.error().description()));
    }
    return {};
}

// The homes the process and its children see lie in the run's home, where
// the product's own folders are redirected.
void pointXdgHomesInto(const QString& home) {
    for (const auto& [variable, folder] :
         {std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_DATA_HOME", "data"},
          std::pair{"XDG_STATE_HOME", "state"}, std::pair{"XDG_CACHE_HOME", "cache"}}) {
        qputenv(variable, QFile::encodeName(home + u'/' + QLatin1StringView(folder)));
    }
}

}  // namespace

platform::Result<QString> HarnessHome::enter(const QProcessEnvironment& environment, Start start) {
    const std::optional<QByteArray> settings =
        start == Start::fromUsersSettings ? usersSettings() : std::optional<QByteArray>();
    const auto made = platform::Places::makePrivateTempDir(u"harness-"_s);
    if (!made.ok()) {
        return made.error();
    }
    {
        // Recorded before the seeding, so that leave() finds the folder to remove when the seeding
        // fails.
        QMutexLocker lock(&homeMutex);
        currentHome() = made.value();
    }
    platform::Places::redirectBases(made.value());
    if (settings) {
        if (const auto seeded = seed(*settings); !seeded.ok()) {
            leave();
            return seeded.error();
        }
    }
    if (start == Start::empty) {
        pointXdgHomesInto(made.value());
        // Static, so the address given to setShared() outlives this call.
        static platform::MemoryKeyStore keys;
        // Only the presence of the variable counts, not its value; with it, the shared store is
        // left as it is.
        platform::KeyStore::setShared(&keys);
    } else if (!environment.contains(u"CUEWELL_BARE"_s)) {
        // Built around the store shared until now, so it must come before setShared().
        static ReadOnlyKeyStore guard(platform::KeyStore::shared());
        platform::KeyStore::setShared(&guard);
    }
    return made.value();
}

std::optional<QString> HarnessHome::path() {
    QMutexLocker lock(&homeMutex);
    return currentHome();
}

void HarnessHome::leave() {
    std::optional<QString> home;
    {
        QMutexLocker lock(&homeMutex);
        // Taking the path and clearing it in one step under the lock lets only one caller delete
        // the folder; the slow removal then runs without holding up path().
        home = std::exchange(currentHome(), std::nullopt);
    }
    if (home) {
        QDir(*home).removeRecursively();
    }
}
