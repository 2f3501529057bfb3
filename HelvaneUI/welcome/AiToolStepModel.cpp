/*
 * Turns input on the AI tool step into model edits, host calls and panel changes, and publishes
 * the derived content. The actions test content_ first, so a stale or hidden control has no
 * effect. Opening the Codex page is handled here, with its outcome kept in notOpenedText_.
 */
#include "HelvaneUI/welcome/AiToolStepModel.h"

#include "HelvaneUI/welcome/WelcomeTexts.h"
#include "Platform/app/UrlOpener.h"

AiToolStepModel::AiToolStepModel(QObject* parent) : WelcomeStepModel(parent) {
    refresh();
}

QString AiToolStepModel::signInText() {
    return welcometexts::signIn();
}

QString AiToolStepModel::checkAgainText() {
    return welcometexts::checkAgain();
}

QString AiToolStepModel::installClaudeText() {
    return welcometexts::installClaudeCode();
}

QString AiToolStepModel::getCodexText() {
    return welcometexts::getCodexCli();
}

QUrl AiToolStepModel::codexInstallPage() {
    return QUrl(QStringLiteral("https://developers.openai.com/codex/cli"));
}

void AiToolStepModel::choose(const QString& provider) {
    const std::optional<AiToolRow> row = content_.row(provider);
    const std::optional<ProviderKind> kind = ProviderKind::fromRawValue(provider);
    // The text must match both a shown row and a known provider kind before anything is written.
    if (!row || !row->tappable || !kind) {
        return;
    }
    // row and kind are copies, so a refresh between the two edits cannot change what the second
    // one writes.
    edit([&](MacWelcomeModel& model) { model.primary = *kind; });
    edit([&](MacWelcomeModel& model) { model.enabled.insert(*kind); });
}

void AiToolStepModel::signIn(const QString& provider) {
    const std::optional<AiToolRow> row = content_.row(provider);
    const std::optional<ProviderKind> kind = ProviderKind::fromRawValue(provider);
    if (row && row->signInShown && kind) {
        actions().signInProvider(*kind);
    }
}

void AiToolStepModel::checkAgain() {
    if (content_.checkEnabled) {
        actions().checkProviders();
    }
}

void AiToolStepModel::toggleInstall() {
    if (frame() && content_.installShown) {
        frame()->setShowAIInstall(!frame()->showAIInstall());
    }
}

void AiToolStepModel::installClaude() {
    if (content_.linksShown && content_.claudeLinkShown) {
        actions().signInProvider(ProviderKind::claude);
    }
}

void AiToolStepModel::openCodexPage() {
    // Both flags are needed: with only Claude missing, linksShown can be true while codexLinkShown
    // is false.
    if (content_.linksShown && content_.codexLinkShown) {
        const QUrl page = codexInstallPage();
        // Success gives an empty text, which clears the message of an earlier failed attempt.
        const QString said =
            platform::UrlOpener::open(page) ? QString() : welcometexts::browserNotOpened(page.toString());
        if (said != notOpenedText_) {
            notOpenedText_ = said;
            emit notOpenedTextChanged();
        }
    }
}

// notOpenedText_ is left alone, so a failure message outlasts changes of content.
void AiToolStepModel::refresh() {
    const AiToolStepContent next = AiToolStepContent::of(model(), frame() && frame()->showAIInstall());
    if (next != content_) {
        content_ = next;
        emit contentChanged();
    }
}
