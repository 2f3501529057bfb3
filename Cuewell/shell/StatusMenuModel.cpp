/*
 * Turns a snapshot of the application's state into a flat list of menu entries without touching a
 * widget. statusMenuModel() lays out the blocks from top to bottom, taking the update block from
 * updateLines() and the first item's key from keyEquivalent(). Nothing is remembered between
 * calls, so equal states give equal lists, which can be compared entry by entry.
 */
#include "Cuewell/shell/StatusMenuModel.h"

#include "Cuewell/shell/ShellTexts.h"

namespace {

StatusMenuEntry menuItem(const QString& title, StatusMenuAction action, const QString& key = {},
                         Qt::KeyboardModifiers modifiers = {}) {
    return {false, title, action, key, modifiers};
}

// The absent action is what marks the entry as disabled text.
StatusMenuEntry disabled(const QString& title) {
    return {false, title, std::nullopt, {}, {}};
}

// Returns an empty list without a release, which lets the caller leave out the block together with
// its separator.
QList<StatusMenuEntry> updateLines(const StatusMenuState& state) {
    if (!state.available) {
        return {};
    }
    const QString& version = state.available->version;
    using Kind = Updater::Phase::Kind;
    // Without a phase this stays empty and equals none of the kinds below, so control falls
    // through to the download item.
    const std::optional<Kind> kind = state.phase ? std::optional<Kind>(state.phase->kind) : std::nullopt;
    if (kind == Kind::downloading || kind == Kind::verifying) {
        return {disabled(shelltexts::downloading(version))};
    }
    if (kind == Kind::installing) {
        return {disabled(shelltexts::installing(version))};
    }
    if (kind == Kind::failed) {
        // The phase can be dereferenced here because `kind` equals failed only when it was set.
        return {disabled(shelltexts::updateFailed(version, state.phase->message)),
                menuItem(shelltexts::tryUpdateAgain(), StatusMenuAction::updateNow)};
    }
    // A staged update waits for a quiet moment; outside a call the user may
    // have it now.
    if (kind == Kind::waiting) {
        if (state.active) {
            return {disabled(shelltexts::updateDownloaded(version))};
        }
        // The same action serves retry, restart and download, so its handler has to tell them
        // apart by the update's phase.
        return {menuItem(shelltexts::updateAndRestart(version), StatusMenuAction::updateNow)};
    }
    // Found, but this tree does not fetch it by itself.
    return {menuItem(shelltexts::downloadUpdate(version), StatusMenuAction::updateNow)};
}

}  // namespace

std::optional<std::pair<QString, Qt::KeyboardModifiers>> keyEquivalent(const Shortcut& shortcut) {
    // "E" passes and becomes "e", while "F5" or an empty name gives none. The size counts UTF-16
    // units, so a character that needs two of them gives none as well.
    if (shortcut.name.size() != 1) {
        return std::nullopt;
    }
    Qt::KeyboardModifiers modifiers;
    if (shortcut.mods & Shortcut::ctrl) {
        modifiers |= Qt::ControlModifier;
    }
    if (shortcut.mods & Shortcut::alt) {
        modifiers |= Qt::AltModifier;
    }
    if (shortcut.mods & Shortcut::super) {
        modifiers |= Qt::MetaModifier;
    }
    if (shortcut.mods & Shortcut::shift) {
        modifiers |= Qt::ShiftModifier;
    }
    return std::pair{shortcut.name.toLower(), modifiers};
}

QList<StatusMenuEntry> statusMenuModel(const StatusMenuState& state) {
    QList<StatusMenuEntry> menu;
    StatusMenuEntry first = menuItem(state.shown ? shelltexts::hidePrompter() : shelltexts::openPrompter(),
                                     StatusMenuAction::togglePrompter);
    if (state.openShortcut) {
        // A shortcut without an equivalent leaves the item usable but shows no key beside it.
        if (const auto equivalent = keyEquivalent(*state.openShortcut)) {
            first.key = equivalent->first;
            first.modifiers = equivalent->second;
        }
    }
    menu.append(first);
    menu.append(StatusMenuEntry::line());
    if (!state.settingsNotSaved.isEmpty()) {
        menu.append(disabled(state.settingsNotSaved));
        // Each optional block brings its own closing separator, so a block left out never leaves
        // two separators in a row.
        menu.append(StatusMenuEntry::line());
    }
    if (const QList<StatusMenuEntry> lines = updateLines(state); !lines.isEmpty()) {
        menu.append(lines);
        menu.append(StatusMenuEntry::line());
    }
    if (!state.onboarded) {
        menu.append(menuItem(shelltexts::finishSetup(), StatusMenuAction::finishSetup));
    }
    menu.append(
        menuItem(shelltexts::settings(), StatusMenuAction::settingsFromMenu, QStringLiteral(","), Qt::ControlModifier));
    menu.append(menuItem(shelltexts::whatItCanDo(), StatusMenuAction::playTour));
    menu.append(menuItem(shelltexts::notesTitle(), StatusMenuAction::showNotes));
    // A help page is not part of this build, so nothing leads to one.
    menu.append(menuItem(shelltexts::work(), StatusMenuAction::editWork));
    menu.append(StatusMenuEntry::line());
    menu.append(menuItem(shelltexts::quitTitle(), StatusMenuAction::quit, QStringLiteral("q"), Qt::ControlModifier));
    return menu;
}
