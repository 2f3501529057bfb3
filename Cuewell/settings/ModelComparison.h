#pragma once

#include "Cuewell/ai/Bench.h"
#include "Cuewell/ai/PrompterModel.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class Prompter;

// The rules of the model comparison: which measured models the user can
// use through the apps of their plans, which one is in use, and choosing
// one for the prompter.
class ModelComparison {
public:
    // What the rows depend on: the links by app and the Codex models cache.
    struct Links {
        bool claudeByApp = false;
        bool openaiByApp = false;
        QSet<QString> cachedCodexModels;
        bool operator==(const Links&) const = default;
    };

    // Reads the links and the Codex models cache now.
    static Links current();
    // The measured rows of the models the links reach, fastest first.
    static QList<Bench> mine(const Links& links);
    // The scale of the bars: the slowest first words among the rows, 1 with none.
    static double scale(const QList<Bench>& rows);
    // Whether the row is the model the prompter uses.
    static bool on(const Bench& row, PrompterModel model, const std::optional<QString>& codexModel);
    // Makes the row's model the prompter's and saves the settings.
    static void use(const Bench& row, Prompter& prompter);
};
