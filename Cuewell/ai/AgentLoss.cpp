#include "Cuewell/ai/AgentLoss.h"

#include "Cuewell/ai/PrompterAI.h"

QString AgentLoss::sentence(const QString& cause) {
    // A new question gets a new agent: the call's rescue starts one, and so
    // does every other asking.
    return cause + QStringLiteral(" Try again to start it anew.");
}

QString AgentLoss::stoppedText(const QString& agent, int status) {
    return sentence(QStringLiteral("%1 stopped unexpectedly (exit status %2).").arg(agent).arg(status));
}

void AgentLoss::happened(const QString& text) {
    if (!text_) {
        text_ = text;
    }
}

void AgentLoss::tell() const {
    // A copy: the handler may destroy the owner, and this with it.
    if (const PrompterAI::FailHandler handler = owner_.onFail) {
        handler(text());
    }
}

void AgentLoss::refuse() {
    ++refused_;
    // Queued on the owner, so nothing comes once it is destroyed; each call
    // ends one turn, so a callback that stops the owner silences the rest.
    QMetaObject::invokeMethod(
        &owner_,
        [this] {
            if (refused_ == 0) {
                return;
            }
            --refused_;
            tell();
        },
        Qt::QueuedConnection);
}
