/*
 * Joins the table of measured models with what the user has linked and with the prompter's choice.
 * A snapshot of the links is taken first and passed in to filter the table; the filtered rows then
 * give the scale. A model is either a prompter model of its own or, failing that, a Codex model
 * known by its name, and the filter and the choosing both split on this.
 */
#include "Cuewell/settings/ModelComparison.h"

#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/ModelNames.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/places/Places.h"

#include <algorithm>

using namespace Qt::StringLiterals;

ModelComparison::Links ModelComparison::current() {
    Links links;
    links.claudeByApp = Connections::link(Provider::claude) == LinkKind::app;
    links.openaiByApp = Connections::link(Provider::openai) == LinkKind::app;
    for (const auto& [id, title] : ModelNames::codex(platform::Places::userHome() + u"/.codex/models_cache.json"_s)) {
        links.cachedCodexModels.insert(id);
    }
    return links;
}

QList<Bench> ModelComparison::mine(const Links& links) {
    QList<Bench> rows;
    for (const Bench& row : Bench::all()) {
        const bool prompterModel = PrompterModel::fromRawValue(row.model).has_value();
        // A Codex row needs both the app link and its name in the cache; a prompter model needs
        // only the Claude link.
        if (prompterModel ? links.claudeByApp : (links.openaiByApp && links.cachedCodexModels.contains(row.model))) {
            rows.append(row);
        }
    }
    // Stable, so rows with equal times keep their order in the table.
    std::stable_sort(rows.begin(), rows.end(), [](const Bench& a, const Bench& b) { return a.first < b.first; });
    return rows;
}

double ModelComparison::scale(const QList<Bench>& rows) {
    // Not 0, so dividing by the scale stays possible without rows.
    if (rows.isEmpty()) {
        return 1;
    }
    return std::max_element(rows.begin(), rows.end(), [](const Bench& a, const Bench& b) { return a.first < b.first; })
        ->first;
}

bool ModelComparison::on(const Bench& row, PrompterModel model, const std::optional<QString>& codexModel) {
    return model.rawValue() == row.model || (model == PrompterModel::codex && codexModel == row.model);
}

void ModelComparison::use(const Bench& row, Prompter& prompter) {
    std::optional<PrompterModel> chosen = PrompterModel::fromRawValue(row.model);
    if (!chosen) {
        platform::Defaults::standard().set(u"cuewell.codexModel"_s, row.model);
        chosen = PrompterModel::codex;
    }
    prompter.setModel(*chosen);
    prompter.setSignInNeeded(std::nullopt);
    prompter.remember();
}
