#include "Cuewell/tour/ExplainKeys.h"

QStringList explainKeys(const std::optional<QString>& title) {
    if (!title || title->isEmpty()) {
        return {QStringLiteral("Explain")};
    }
    QStringList keys;
    QString rest = *title;
    // Each modifier stands before a "+"; what follows the last one is the
    // key, which may be "+" itself.
    for (qsizetype cut = rest.indexOf(u'+', 1); cut > 0 && cut + 1 < rest.size(); cut = rest.indexOf(u'+', 1)) {
        keys.append(rest.left(cut));
        rest = rest.mid(cut + 1);
    }
    keys.append(rest);
    return keys;
}
