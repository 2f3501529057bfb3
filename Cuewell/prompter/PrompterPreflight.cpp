/*
 * Finds the first obstacle to hearing a call. The sound server is asked once for a snapshot, which
 * is then judged separately, so the judging needs no server.
 */
#include "Cuewell/prompter/PrompterPreflight.h"

#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Platform/audio/PulseConnection.h"

#include <chrono>

PrompterPreflight::Sound PrompterPreflight::askSoundServer() {
    using namespace std::chrono_literals;
    const auto connection = platform::PulseConnection::open(QStringLiteral("Tavro check"), 2s);
    if (!connection.ok()) {
        return {};
    }
    const auto info = connection.value()->serverInfo();
    // A sink's monitor plays back what the speakers play: it is no microphone.
    const bool microphone = info.ok() && !info.value().defaultSource.isEmpty() &&
                            !info.value().defaultSource.endsWith(QStringLiteral(".monitor"));
    // A server that answers but gives no information counts as present without a microphone.
    return {true, microphone};
}

std::optional<QString> PrompterPreflight::problem(const QString& appName, const Sound& sound,
                                                  const QStringList& languages, bool cloud) {
    // The order matters: without a server, microphone is false too, and the more basic cause must
    // be the one told.
    if (!sound.server) {
        return PrompterStatus::noSoundServer(appName);
    }
    if (!sound.microphone) {
        return PrompterStatus::noMicrophone();
    }
    if (cloud) {
        return std::nullopt;
    }
    for (const QString& language : languages) {
        // An empty text means the language can be served; the first other text ends the search.
        const QString missing = PrompterLanguage::onDeviceProblem(language);
        if (!missing.isEmpty()) {
            return missing;
        }
    }
    return std::nullopt;
}
