/*
 * Lets environment variables point a provider's API at a server on this computer. apply() passes
 * each value through loopback() and writes those accepted into the static hosts of Connections;
 * standIn() later compares these hosts with the back-ends' defaults. Code that copied a host
 * before apply() ran keeps the old one.
 */
#include "Cuewell/ai/LocalProviderHosts.h"

#include "Cuewell/ai/AILogging.h"
#include "Cuewell/ai/AnthropicPrompterAI.h"
#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/GeminiPrompterAI.h"
#include "Cuewell/ai/OpenAIResponsesPrompterAI.h"

#include <QHostAddress>

namespace {

// Returns a reference because apply() assigns through it.
QUrl& hostOf(Provider provider) {
    switch (provider) {
    case Provider::claude:
        return Connections::anthropicHost;
    case Provider::openai:
        return Connections::openAIHost;
    case Provider::gemini:
        break;
    }
    return Connections::geminiHost;
}

QUrl ownHostOf(Provider provider) {
    switch (provider) {
    case Provider::claude:
        return AnthropicPrompterAI::defaultHost();
    case Provider::openai:
        return OpenAIResponsesPrompterAI::defaultHost();
    case Provider::gemini:
        break;
    }
    return GeminiPrompterAI::defaultHost();
}

}  // namespace

// Judges by the host now in use, not by the environment, so a host set elsewhere in the program
// counts as well.
std::optional<QUrl> LocalProviderHosts::standIn(Provider provider) {
    const QUrl& asked = hostOf(provider);
    if (asked == ownHostOf(provider)) {
        return std::nullopt;
    }
    return asked;
}

QString LocalProviderHosts::variable(Provider provider) {
    return QStringLiteral("TAVRO_") + provider.rawValue().toUpper() + QStringLiteral("_BASE_URL");
}

std::optional<QUrl> LocalProviderHosts::loopback(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https") || !url.userInfo().isEmpty()) {
        return std::nullopt;
    }
    // A name ("localhost") is looked up and could lead anywhere: only a
    // written address counts.
    const QHostAddress host(url.host());
    if (host.isNull() || !host.isLoopback()) {
        return std::nullopt;
    }
    return url;
}

void LocalProviderHosts::apply(const QProcessEnvironment& environment) {
    for (const Provider provider : Provider::allCases()) {
        const QString name = variable(provider);
        // An unset variable is passed over silently, but one set to an empty value goes on to the
        // warning below.
        if (!environment.contains(name)) {
            continue;
        }
        const QString value = environment.value(name);
        if (const auto url = loopback(value)) {
            // Only an accepted address changes the host; a refused one leaves it as it was, and
            // the loop goes on to the next provider.
            hostOf(provider) = *url;
            qCInfo(lcAI).noquote() << name + QStringLiteral(": ") + provider.rawValue() +
                                          QStringLiteral(" is asked at ") + url->toString() +
                                          QStringLiteral(" on this computer");
        } else {
            qCWarning(lcAI).noquote() << name + QStringLiteral(" is not used: \"") + value +
                                             QStringLiteral("\" is not a loopback address (127.0.0.0/8 or ::1)");
        }
    }
}
