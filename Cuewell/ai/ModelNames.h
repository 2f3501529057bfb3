#pragma once

#include <QList>
#include <QString>

#include <utility>

// Titles of AI models: the display name of a model id, and the models the
// Codex agent lists in its cache.
class ModelNames {
public:
    // A model id and the title shown for it.
    using Listed = std::pair<QString, QString>;

    // "gpt-6-sol" -> "GPT-6 Sol", "gemini-2.5-pro" -> "Gemini 2.5 Pro".
    static QString name(const QString& id);

    // The models the Codex agent lists in its models cache file, in file
    // order, at most 8. A missing or malformed file gives none.
    static QList<Listed> codex(const QString& cacheFile);
};
