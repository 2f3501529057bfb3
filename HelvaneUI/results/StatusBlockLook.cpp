/*
 * Maps a status block's optional variant word to a symbol, a tint and a spoken name. Words are
 * matched exactly, and an absent or unknown one looks like a success.
 */
#include "StatusBlockLook.h"

#include "HelvaneUI/foundation/SymbolName.h"

#include <QCoreApplication>

ResultColour StatusBlockLook::tintOf(const std::optional<QString>& variant) {
    const QString word = variant.value_or(QString());
    if (word == QStringLiteral("failed") || word == QStringLiteral("blocker")) {
        return ResultColour::error;
    }
    if (word == QStringLiteral("warning")) {
        return ResultColour::warning;
    }
    return ResultColour::success;
}

StatusBlockLook StatusBlockLook::of(const StatusData& data, const std::optional<QString>& variant) {
    StatusBlockLook look;
    const QString word = variant.value_or(QString());
    // The symbol groups the words differently from the tint: a blocker shares the triangle with a
    // warning but the error colour with a failure.
    if (word == QStringLiteral("warning") || word == QStringLiteral("blocker")) {
        look.symbol = symbolName("exclamationmark.triangle");
    } else if (word == QStringLiteral("failed")) {
        look.symbol = symbolName("xmark.octagon");
    } else {
        look.symbol = symbolName("checkmark.circle");
    }
    look.tint = tintOf(variant);
    look.label = data.label;
    look.detail = data.detail;
    // Only an absent variant is spoken as "Status"; an unknown word is spoken as it is.
    const QString said = variant ? *variant : QCoreApplication::translate("ResultBlocks", "Status");
    look.accessibleName = QCoreApplication::translate("ResultBlocks", "%1: %2. %3").arg(said, data.label, data.detail);
    return look;
}
