#pragma once

#include "HelvaneUI/welcome/AiToolStepContent.h"
#include "HelvaneUI/welcome/WelcomeStepModel.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The AI tool step over the panel's frame: its rows and notes, recomputed
// on each change, and what each control writes or calls. "Sign in" and
// "Install Claude Code" only name a provider to the host; the one address
// this step opens itself is the fixed Codex installation page.
class AiToolStepModel : public WelcomeStepModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AiToolStepContent content READ content NOTIFY contentChanged)
    Q_PROPERTY(QString signInText READ signInText CONSTANT)
    Q_PROPERTY(QString checkAgainText READ checkAgainText CONSTANT)
    Q_PROPERTY(QString installClaudeText READ installClaudeText CONSTANT)
    Q_PROPERTY(QString getCodexText READ getCodexText CONSTANT)
    Q_PROPERTY(QString notOpenedText READ notOpenedText NOTIFY notOpenedTextChanged)

public:
    explicit AiToolStepModel(QObject* parent = nullptr);

    const AiToolStepContent& content() const { return content_; }
    static QString signInText();
    static QString checkAgainText();
    static QString installClaudeText();
    static QString getCodexText();
    static QUrl codexInstallPage();
    // Empty, or what the user reads after no browser took the page.
    const QString& notOpenedText() const { return notOpenedText_; }

    // A tap on a row: that provider answers by default and is switched on.
    Q_INVOKABLE void choose(const QString& provider);
    Q_INVOKABLE void signIn(const QString& provider);
    Q_INVOKABLE void checkAgain();
    Q_INVOKABLE void toggleInstall();
    Q_INVOKABLE void installClaude();
    Q_INVOKABLE void openCodexPage();

signals:
    void contentChanged();
    void notOpenedTextChanged();

protected:
    void refresh() override;

private:
    AiToolStepContent content_;
    QString notOpenedText_;
};
