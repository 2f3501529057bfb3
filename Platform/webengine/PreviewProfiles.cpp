/*
 * Keeps one web profile for mobile previews and one for the others, each made when first asked
 * for. of() looks in the shared pair of guarded pointers and fills an empty place through
 * makeProfile(). The profiles have no parent, so a routine run as the application object goes
 * deletes them.
 */
#include "Platform/webengine/PreviewProfiles.h"

#include "Platform/web/PreviewStore.h"
#include "Platform/webengine/PreviewInterceptor.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWebEngineProfile>

#include <array>

namespace platform {

namespace {

std::array<QPointer<QQuickWebEngineProfile>, 2>& made() {
    static std::array<QPointer<QQuickWebEngineProfile>, 2> profiles;
    return profiles;
}

// Runs before the engine's own shutdown, which was registered earlier:
// a profile must go while the engine still runs.
void dropProfiles() {
    for (QPointer<QQuickWebEngineProfile>& profile : made()) {
        delete profile.data();
        profile = nullptr;
    }
}

QQuickWebEngineProfile* makeProfile(bool mobile) {
    auto* profile = new QQuickWebEngineProfile();
    // Storage and cache go in separate folders below the one for this kind, so the two profiles
    // can keep their data apart.
    const Result<QString> folder = PreviewStore::folder(mobile);
    if (folder.ok()) {
        profile->setStorageName(PreviewStore::name(mobile));
        profile->setOffTheRecord(false);
        profile->setPersistentStoragePath(*folder + QStringLiteral("/storage"));
        profile->setCachePath(*folder + QStringLiteral("/cache"));
        profile->setHttpCacheType(QQuickWebEngineProfile::DiskHttpCache);
        profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::ForcePersistentCookies);
    } else {
        qWarning("page preview: its pages keep their data in memory: %s", qPrintable(folder.error().message));
    }
    const QString agent = PreviewStore::userAgent(mobile);
    // An empty agent leaves the engine's own in place.
    if (!agent.isEmpty()) {
        profile->setHttpUserAgent(agent);
    }
    // The profile is the interceptor's parent, so the two go together.
    profile->setUrlRequestInterceptor(new PreviewInterceptor(profile));
    return profile;
}

}  // namespace

QQuickWebEngineProfile* PreviewProfiles::of(bool mobile) {
    QPointer<QQuickWebEngineProfile>& profile = made()[mobile ? 1 : 0];
    if (!profile) {
        // Looked up before the new profile is stored, as afterwards it would be false every time.
        // The second profile then adds no second routine, since one run drops both.
        const bool first = !made()[0] && !made()[1];
        profile = makeProfile(mobile);
        if (first) {
            qAddPostRoutine(dropProfiles);
        }
    }
    return profile;
}

}  // namespace platform
