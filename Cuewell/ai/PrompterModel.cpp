/*
 * Maps each model to its stored word, its display name and its back-end. The words must survive a
 * round trip through rawValue() and fromRawValue(), because settings are read back by them. A new
 * model needs an entry in allCases() and a case in each switch.
 */
#include "Cuewell/ai/PrompterModel.h"

#include "Cuewell/ai/ACPPrompterAI.h"
#include "Cuewell/ai/ClaudePrompterAI.h"
#include "Cuewell/ai/CodexPrompterAI.h"
#include "Cuewell/ai/PrompterHost.h"

std::optional<PrompterModel> PrompterModel::fromRawValue(const QString& raw) {
    for (PrompterModel model : allCases()) {
        // The comparison is case-sensitive: "haiku" finds a model, "Haiku" gives nothing.
        if (model.rawValue() == raw) {
            return model;
        }
    }
    return std::nullopt;
}

const std::array<PrompterModel, 5>& PrompterModel::allCases() {
    // fromRawValue() searches this list, so a model left out of it could not be restored from its
    // stored word.
    static constexpr std::array<PrompterModel, 5> models{haiku, sonnet, opus, gemini, codex};
    return models;
}

QString PrompterModel::rawValue() const {
    switch (value_) {
    case haiku:
        return QStringLiteral("haiku");
    case sonnet:
        return QStringLiteral("sonnet");
    case opus:
        return QStringLiteral("opus");
    case gemini:
        return QStringLiteral("gemini");
    case codex:
        return QStringLiteral("codex");
    }
    return QString();
}

QString PrompterModel::title() const {
    switch (value_) {
    case haiku:
        return QStringLiteral("Claude Haiku");
    case sonnet:
        return QStringLiteral("Claude Sonnet");
    case opus:
        return QStringLiteral("Claude Opus");
    case gemini:
        return QStringLiteral("Gemini");
    case codex:
        return QStringLiteral("Codex");
    }
    return rawValue();
}

std::unique_ptr<PrompterAI> PrompterModel::make() const {
    const PrompterModel model = *this;
    if (PrompterHost::makeAI) {
        // A null from the hook means the host has no back-end for this model, and the switch below
        // decides.
        if (auto hosted = PrompterHost::makeAI(model)) {
            return hosted;
        }
    }
    // PrompterBackend::make() holds the same table, so a change here has to be made there too for
    // both to agree.
    switch (model) {
    case PrompterModel::haiku:
        return std::make_unique<ClaudePrompterAI>(QStringLiteral("haiku"));
    case PrompterModel::sonnet:
        return std::make_unique<ClaudePrompterAI>(QStringLiteral("sonnet"), QStringLiteral("low"));
    case PrompterModel::opus:
        return std::make_unique<ClaudePrompterAI>(QStringLiteral("opus"), QStringLiteral("low"));
    case PrompterModel::gemini:
        return std::make_unique<ACPPrompterAI>();
    case PrompterModel::codex:
        return std::make_unique<CodexPrompterAI>(std::nullopt, QStringLiteral("low"));
    }
    return std::make_unique<ClaudePrompterAI>(QStringLiteral("sonnet"), QStringLiteral("low"));
}
