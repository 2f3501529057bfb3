/*
 * Opens a provider's sign-in and reports how it ended through one callback. Claude and Codex share
 * connect(), which hears of success from the connector's own callback and of failure or giving up
 * from its phase changes; the first to arrive settles it. Gemini and Antigravity go through
 * AISignIn, and the remaining kinds are refused at once with a message.
 */
#include "Cuewell/prompter/PrompterSignIn.h"

#include "Cuewell/ai/AISignIn.h"
#include "Cuewell/ai/Subscription.h"
#include "Cuewell/prompter/PrompterStatus.h"

#include <QObject>

#include <memory>

namespace {

// Waits for one attempt of a connector to end: signed in, failed, or
// abandoned.
void connect(Subscription& subscription, PrompterSignIn::Done done) {
    auto answered = std::make_shared<bool>(false);
    // The handler has to drop its own connection, which exists only once the handler is made, so
    // both reach it through a shared pointer.
    auto watch = std::make_shared<QMetaObject::Connection>();
    auto finish = [answered, watch, done](bool signedIn, std::optional<QString> message) {
        if (*answered) {
            return;
        }
        *answered = true;
        QObject::disconnect(*watch);
        done(signedIn, std::move(message));
    };
    *watch = QObject::connect(&subscription, &Subscription::phaseChanged, &subscription, [&subscription, finish] {
        const Subscription::Phase phase = subscription.phase();
        if (phase.kind == Subscription::Phase::Kind::failed) {
            finish(false, phase.failure);
        } else if (phase.kind == Subscription::Phase::Kind::idle && subscription.signedIn() != true) {
            finish(false, std::nullopt);
        }
    });
    // Started after the phase watch is in place, so a failure that comes at once is still heard.
    subscription.connect([finish] { finish(true, std::nullopt); });
}

}  // namespace

void PrompterSignIn::open(ProviderKind provider, Done done) {
    switch (provider) {
    case ProviderKind::claude:
        connect(Subscription::claude(), std::move(done));
        return;
    case ProviderKind::codex:
        connect(Subscription::openai(), std::move(done));
        return;
    case ProviderKind::gemini:
    case ProviderKind::antigravity:
        AISignIn().start(provider, [done](bool success, const QString& message) {
            done(success, message.isEmpty() ? std::nullopt : std::optional<QString>(message));
        });
        return;
    case ProviderKind::bedrock:
    case ProviderKind::custom:
    case ProviderKind::fake:
        break;
    }
    done(false, PrompterStatus::noSignIn(provider));
}
