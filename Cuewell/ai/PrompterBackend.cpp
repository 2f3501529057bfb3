/*
 * Picks the back-end for a model, asking the host's hook first and falling back to a command-line
 * agent chosen by the switch.
 */
#include "Cuewell/ai/PrompterBackend.h"

#include "Cuewell/ai/ACPPrompterAI.h"
#include "Cuewell/ai/ClaudePrompterAI.h"
#include "Cuewell/ai/CodexPrompterAI.h"
#include "Cuewell/prompter/PrompterHost.h"

std::unique_ptr<PrompterAI> PrompterBackend::make(PrompterModel model) {
    if (PrompterHost::makeAI) {
        // The hook may be set and still return null for a model, in which case the built-in choice
        // below applies.
        if (auto hosted = PrompterHost::makeAI(model)) return hosted;
    }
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
    // Reached only by a value outside the enum, so the result is never null.
    return std::make_unique<ClaudePrompterAI>(QStringLiteral("sonnet"), QStringLiteral("low"));
}
