/*
 * Turns tabs into their titles and symbols, and titles back into tabs. The titles are spelled only
 * in rawValue; fromRawValue compares against them, so the two directions cannot drift apart.
 */
#include "Cuewell/settings/views/SettingsTab.h"

#include "HelvaneUI/foundation/SymbolName.h"

using namespace Qt::StringLiterals;

// "AI" gives ai, while "ai" matches no title and gives nullopt.
std::optional<SettingsTab> SettingsTab::fromRawValue(const QString& raw) {
    for (SettingsTab tab : allCases()) {
        if (tab.rawValue() == raw) {
            return tab;
        }
    }
    return std::nullopt;
}

// A tab added to the enum must be added here too, or fromRawValue would never find it.
const std::array<SettingsTab, 5>& SettingsTab::allCases() {
    static const std::array<SettingsTab, 5> all{ai, you, permissions, general, privacy};
    return all;
}

QString SettingsTab::rawValue() const {
    switch (value_) {
    case ai:
        return u"AI"_s;
    case you:
        return u"You"_s;
    case permissions:
        return u"Permissions"_s;
    case general:
        return u"General"_s;
    case privacy:
        return u"Privacy"_s;
    }
    return {};
}

QString SettingsTab::symbol() const {
    switch (value_) {
    case ai:
        return symbolName("sparkles");
    case you:
        return symbolName("person.wave.2");
    case permissions:
        return symbolName("hand.raised");
    case general:
        return symbolName("gearshape");
    case privacy:
        return symbolName("lock");
    }
    return {};
}
