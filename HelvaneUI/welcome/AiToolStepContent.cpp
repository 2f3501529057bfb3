/*
 * Derives the AI tool step from the detected adapters and the state of the install links.
 * Installed adapters become rows, while the full adapter list decides which install links appear.
 * A running check switches off taps, sign-in and the check button, and takes over the note.
 */
#include "HelvaneUI/welcome/AiToolStepContent.h"

#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/welcome/WelcomeTexts.h"

#include <algorithm>

namespace {

using Tint = MacWelcomeLooks::Tint;

// A tool the host may install for the user: absent, or only present as a
// desktop application.
bool missing(const MacWelcomeModel& model, ProviderKind provider) {
    // A provider without an adapter entry does not count as missing, so its link stays hidden.
    return std::any_of(model.adapters.begin(), model.adapters.end(), [&](const DetectedAdapter& adapter) {
        return adapter.provider == provider &&
               (adapter.status == AdapterDetection::notInstalled || adapter.status == AdapterDetection::desktopOnly);
    });
}

AiToolRow rowOf(const DetectedAdapter& adapter, const MacWelcomeModel& model) {
    AiToolRow row;
    row.provider = adapter.id();
    row.name = adapter.provider.displayName();
    row.state = welcometexts::toolState(adapter.setupStatus(), adapter.version);
    const bool needsSignIn = adapter.status == AdapterDetection::signInRequired;
    // A tool that needs sign-in takes taps even when canUseAsPrimary() is false; in that case it
    // has no choice mark.
    row.tappable = (adapter.canUseAsPrimary() || needsSignIn) && !model.checkingAdapters;
    // Sign-in also needs runner support, so a row can be tappable without showing the button.
    row.signInShown = needsSignIn && adapter.provider.macRunnerSupported() && !model.checkingAdapters;
    row.markShown = adapter.canUseAsPrimary();
    row.chosen = model.primary == adapter.provider;
    row.mark = row.chosen ? symbolName("largecircle.fill.circle") : symbolName("circle");
    row.markTint = row.chosen ? Tint::Primary : Tint::Muted;
    return row;
}

}  // namespace

AiToolStepContent AiToolStepContent::of(const MacWelcomeModel& model, bool showInstall) {
    AiToolStepContent content;
    const QList<DetectedAdapter> installed = model.installedAdapters();
    // During a check an empty list shows no card, so "no tools" is not announced before the check
    // ends.
    content.emptyCardShown = installed.isEmpty() && !model.checkingAdapters;
    content.emptyCard = {symbolName("sparkle"), Tint::Secondary, welcometexts::noToolsTitle(),
                         welcometexts::noToolsDetail()};
    for (const DetectedAdapter& adapter : installed) {
        content.rows.append(rowOf(adapter, model));
    }
    // With three rows, indexes 0 and 1 get a divider; with one row or none the loop does not run.
    for (qsizetype i = 0; i + 1 < content.rows.size(); ++i) {
        content.rows[i].separator = true;
    }
    content.checking = model.checkingAdapters;
    const bool someNeedSignIn = std::any_of(installed.begin(), installed.end(), [](const DetectedAdapter& adapter) {
        return adapter.status == AdapterDetection::signInRequired;
    });
    // Checking wins over the sign-in note, and with neither the note stays empty.
    if (model.checkingAdapters) {
        content.note = welcometexts::checkingSignIn();
    } else if (someNeedSignIn) {
        content.note = welcometexts::signInNote();
    }
    content.checkEnabled = !model.checkingAdapters;
    content.claudeLinkShown = missing(model, ProviderKind::claude);
    content.codexLinkShown = missing(model, ProviderKind::codex);
    content.installShown = content.claudeLinkShown || content.codexLinkShown;
    content.installToggle = welcometexts::installToggle(showInstall);
    content.linksShown = content.installShown && showInstall;
    return content;
}

// Returns the first row of that provider whether or not it takes taps, so callers test tappable or
// signInShown themselves.
std::optional<AiToolRow> AiToolStepContent::row(const QString& provider) const {
    for (const AiToolRow& row : rows) {
        if (row.provider == provider) {
            return row;
        }
    }
    return std::nullopt;
}

QVariantList AiToolStepContent::rowValues() const {
    QVariantList values;
    for (const AiToolRow& row : rows) {
        values.append(QVariant::fromValue(row));
    }
    return values;
}
