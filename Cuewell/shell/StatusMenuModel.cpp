#include "Cuewell/shell/StatusMenuModel.h"

#include "Cuewell/shell/ShellTexts.h"

namespace {

StatusMenuEntry item(const QString& title, StatusMenuAction action, const QString& key = {},
                     Qt::KeyboardModifiers modifiers = {}) {
    return {false, title, action, key, modifiers};
}

StatusMenuEntry disabled(const QString& title) {
    return {false, title, std::nullopt, {}, {}};
}

QList<StatusMenuEntry> updateLines(const StatusMenuState& state) {
    if (!state.available) {
        return {};
    }
    const QString& version = state.available->version;
    using Kind = UpdaterStandIn::Phase::Kind;
    const std::optional<Kind> kind = state.phase ? std::optional<Kind>(state.phase->kind) : std::nullopt;
    if (kind == Kind::downloading || kind == Kind::verifying) {
        return {disabled(ShellTexts::downloading(version))};
    }
    if (kind == Kind::installing) {
        return {disabled(ShellTexts::installing(version))};
    }
    if (kind == Kind::failed) {
        return {disabled(ShellTexts::updateFailed(version, state.phase->message)),
                item(ShellTexts::tryUpdateAgain(), StatusMenuAction::updateNow)};
    }
    // Waiting, or no phase yet.
    if (state.active) {
        return {disabled(ShellTexts::installsAfterCall(version))};
    }
    return {item(ShellTexts::updateAndRestart(version), StatusMenuAction::updateNow)};
}

}  // namespace

std::optional<std::pair<QString, Qt::KeyboardModifiers>> keyEquivalent(const ShortcutsStandIn::Shortcut& shortcut) {
    if (shortcut.name.size() != 1) {
        return std::nullopt;
    }
    Qt::KeyboardModifiers modifiers;
    if (shortcut.mods & ShortcutsStandIn::command) {
        modifiers |= Qt::ControlModifier;
    }
    if (shortcut.mods & ShortcutsStandIn::option) {
        modifiers |= Qt::AltModifier;
    }
    if (shortcut.mods & ShortcutsStandIn::control) {
        modifiers |= Qt::MetaModifier;
    }
    if (shortcut.mods & ShortcutsStandIn::shift) {
        modifiers |= Qt::ShiftModifier;
    }
    return std::pair{shortcut.name.toLower(), modifiers};
}

QList<StatusMenuEntry> statusMenuModel(const StatusMenuState& state) {
    QList<StatusMenuEntry> menu;
    StatusMenuEntry first =
        item(state.shown ? ShellTexts::hidePrompter() : ShellTexts::openPrompter(), StatusMenuAction::togglePrompter);
    if (state.openShortcut) {
        if (const auto equivalent = keyEquivalent(*state.openShortcut)) {
            first.key = equivalent->first;
            first.modifiers = equivalent->second;
        }
    }
    menu.append(first);
    menu.append(StatusMenuEntry::line());
    if (const QList<StatusMenuEntry> lines = updateLines(state); !lines.isEmpty()) {
        menu.append(lines);
        menu.append(StatusMenuEntry::line());
    }
    if (!state.onboarded) {
        menu.append(item(ShellTexts::finishSetup(), StatusMenuAction::finishSetup));
    }
    menu.append(
        item(ShellTexts::settings(), StatusMenuAction::settingsFromMenu, QStringLiteral(","), Qt::ControlModifier));
    menu.append(item(ShellTexts::whatItCanDo(), StatusMenuAction::playTour));
    menu.append(item(ShellTexts::whatsNew(), StatusMenuAction::showNotes));
    menu.append(item(ShellTexts::helpAndSupport(), StatusMenuAction::help));
    menu.append(StatusMenuEntry::line());
    menu.append(item(ShellTexts::quitTitle(), StatusMenuAction::quit, QStringLiteral("q"), Qt::ControlModifier));
    return menu;
}
