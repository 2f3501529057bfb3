#include "Cuewell/prompter/views/ScriptDrop.h"

namespace scriptdrop {

QString noText() {
    return QStringLiteral("No text to read in that file. A PDF or a text file works.");
}

Outcome join(const QString& script, const QStringList& texts) {
    QStringList parts;
    for (const QString& text : texts) {
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty()) {
            parts.append(trimmed);
        }
    }
    if (parts.isEmpty()) {
        return {std::nullopt, noText()};
    }
    const QString current = script.trimmed();
    if (!current.isEmpty()) {
        parts.prepend(current);
    }
    return {parts.join(QStringLiteral("\n\n")), std::nullopt};
}

}  // namespace scriptdrop
