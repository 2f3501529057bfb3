#include "Cuewell/ai/PrompterModel.h"

std::optional<PrompterModel> PrompterModel::fromRawValue(const QString& raw) {
    for (PrompterModel model : allCases()) {
        if (model.rawValue() == raw) {
            return model;
        }
    }
    return std::nullopt;
}

const std::array<PrompterModel, 5>& PrompterModel::allCases() {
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
