#pragma once

#include "HelvaneKit/conversation/ConversationMessage.h"
#include "HelvaneKit/conversation/Surface.h"
#include "HelvaneUI/conversation/ConversationHooks.h"
#include "HelvaneUI/conversation/ScopeChoiceModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class ConversationHooksScope;
class PresentationStore;
class ShellComposerModel;
Q_MOC_INCLUDE("HelvaneUI/conversation/ShellComposerModel.h")
class QQuickItem;

// The message field every conversation surface uses, over the conversation
// store: the field shows the draft (and the live transcript while dictation
// listens), edits write the draft, and `send()` is the one way a message
// leaves: finishing a dictation through the host, a typed repository-status
// request or a slash command handed to the host, or the draft submitted as
// a user turn (`submitted`). It says why sending is held back, and which of
// the host's controls exist.
class ComposerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fieldText READ fieldText NOTIFY lookChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY lookChanged)
    Q_PROPERTY(bool blocked READ blocked NOTIFY lookChanged)
    Q_PROPERTY(QString blockedText READ blockedText NOTIFY lookChanged)
    Q_PROPERTY(QString sendHereTitle READ sendHereTitle NOTIFY lookChanged)
    Q_PROPERTY(QString sendHereHelp READ sendHereHelp CONSTANT)
    Q_PROPERTY(QString reconnectTitle READ reconnectTitle NOTIFY lookChanged)
    Q_PROPERTY(bool hasMic READ hasMic NOTIFY lookChanged)
    Q_PROPERTY(bool hasTalk READ hasTalk NOTIFY lookChanged)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString fieldLabel READ fieldLabel CONSTANT)
    Q_PROPERTY(QString sendLabel READ sendLabel CONSTANT)
    Q_PROPERTY(ScopeChoiceModel* choice READ choice CONSTANT)
    Q_PROPERTY(Style style READ style WRITE setStyle NOTIFY styleChanged)
    Q_PROPERTY(bool isShell READ isShell NOTIFY styleChanged)
    Q_PROPERTY(bool showScope READ showScope WRITE setShowScope NOTIFY styleChanged)
    Q_PROPERTY(double fieldFontSize READ fieldFontSize NOTIFY styleChanged)
    Q_PROPERTY(double capsuleRadius READ capsuleRadius NOTIFY styleChanged)
    Q_PROPERTY(bool focusRequested READ focusRequested WRITE setFocusRequested NOTIFY focusRequestedChanged)
    Q_PROPERTY(bool listening READ listening NOTIFY voiceChanged)
    Q_PROPERTY(double level READ level NOTIFY voiceChanged)
    Q_PROPERTY(QString voiceStatus READ voiceStatus NOTIFY voiceChanged)
    Q_PROPERTY(QString voiceSymbol READ voiceSymbol NOTIFY voiceChanged)
    Q_PROPERTY(QString transcriptLine READ transcriptLine NOTIFY voiceChanged)
    // {name, title, about} of the slash commands the draft offers now, the
    // title with its "/".
    Q_PROPERTY(QVariantList slashRows READ slashRows NOTIFY slashChanged)
    Q_PROPERTY(double slashMenuHeight READ slashMenuHeight NOTIFY slashChanged)
    // The notch shell's row, drawn in the shell look.
    Q_PROPERTY(ShellComposerModel* shell READ shell CONSTANT)

public:
    // The look: the rounded pill of the workspace home, the flatter field
    // of the workspace screen and the notch's content, or the dark row of
    // the notch shell.
    enum class Style {
        pill,
        field,
        shell
    };
    Q_ENUM(Style)

    // What recognises a typed repository-status request in a draft.
    using StatusMatcher = std::function<std::optional<RepositoryStatusQuery>(QStringView)>;

    explicit ComposerModel(QObject* parent = nullptr);

    void setStore(PresentationStore* store);
    void setSurface(Surface surface);
    void setHooks(ConversationHooks hooks);
    // Takes the hooks of the nearest scope above the view's item, and each
    // record that scope is given later; none without a scope.
    Q_INVOKABLE void followHooksOf(QQuickItem* item);
    void setStatusMatcher(StatusMatcher matcher);
    // Whether the user's AI can be reached now, and the host's words and
    // ways out when it cannot.
    void setSendAvailable(bool available);
    void setBlockedReason(std::optional<QString> reason);
    void setCanReconnect(bool can);
    void setCanSendHere(bool can);
    void setProjects(QList<ProjectRow> projects);
    void setStyle(Style style);
    void setShowScope(bool show);
    // While it is, or when it becomes, true the field takes the keyboard.
    void setFocusRequested(bool requested);

    // The field's text as the user typed it; ignored while dictation listens.
    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void send();
    // The field tells each gain and loss of the keyboard focus.
    Q_INVOKABLE void reportFocus(bool focused);
    // The mic button: starts or finishes dictation through the host.
    Q_INVOKABLE void toggleVoice();
    // The blocked line's buttons.
    Q_INVOKABLE void reconnect();
    Q_INVOKABLE void answerHere();
    // A slash command picked from the menu: the draft becomes "/name " and
    // the field takes the keyboard.
    Q_INVOKABLE void pickSlash(const QString& name);

    QString fieldText() const;
    // Nothing but spaces and tabs in the draft (a line break is content).
    bool empty() const;
    bool blocked() const { return !sendAvailable_; }
    QString blockedText() const;
    QString sendHereTitle() const;
    static QString sendHereHelp();
    QString reconnectTitle() const;
    bool hasMic() const { return bool(hooks_.toggleVoice); }
    bool hasTalk() const { return bool(hooks_.toggleTalk); }
    static QString placeholder();
    static QString fieldLabel();
    static QString sendLabel();
    ScopeChoiceModel* choice() const { return choice_; }
    ShellComposerModel* shell() const { return shell_; }
    PresentationStore* store() const;
    Surface surface() const { return surface_; }
    const ConversationHooks& hooks() const { return hooks_; }
    bool sendAvailable() const { return sendAvailable_; }
    // The draft is a repository-status request the host can answer.
    bool asksRepositoryStatus() const { return repositoryQuery().has_value(); }
    Style style() const { return style_; }
    bool isShell() const { return style_ == Style::shell; }
    bool showScope() const { return showScope_; }
    double fieldFontSize() const;
    double capsuleRadius() const;
    bool focusRequested() const { return focusRequested_; }
    bool listening() const;
    double level() const;
    // The host's line on the dictation, or empty for none.
    QString voiceStatus() const;
    QString voiceSymbol() const;
    // The transcript shown above the field once dictation stopped
    // listening; empty while it listens (the field holds it then).
    QString transcriptLine() const;
    const QList<ConversationHooks::SlashCommand>& slashMatches() const { return slash_; }
    QVariantList slashRows() const;
    double slashMenuHeight() const;

signals:
    void lookChanged();
    // A user turn the composer has just submitted.
    void submitted(const ConversationMessage& turn);
    void styleChanged();
    void focusRequestedChanged();
    void voiceChanged();
    // The field gained (true) or lost (false) the keyboard focus.
    void focusChange(bool focused);
    void reconnectAsked();
    void answerHereAsked();
    void slashChanged();
    // The field is to take the keyboard now.
    void fieldFocusAsked();

private:
    std::optional<RepositoryStatusQuery> repositoryQuery() const;
    bool waitingToSend() const;
    void refreshSlash();

    QPointer<PresentationStore> store_;
    QPointer<ConversationHooksScope> scope_;
    Surface surface_ = Surface::workspace;
    ConversationHooks hooks_;
    StatusMatcher matcher_;
    bool sendAvailable_ = true;
    std::optional<QString> blockedReason_;
    bool canReconnect_ = false;
    bool canSendHere_ = false;
    ScopeChoiceModel* choice_;
    ShellComposerModel* shell_;
    Style style_ = Style::pill;
    bool showScope_ = true;
    bool focusRequested_ = false;
    bool focused_ = false;
    QList<ConversationHooks::SlashCommand> slash_;
};
