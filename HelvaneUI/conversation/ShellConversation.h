#pragma once

#include "HelvaneUI/conversation/ComposerModel.h"
#include "HelvaneUI/conversation/TalkStageModel.h"
#include "HelvaneUI/shell/NotchShellModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The conversation's own views on the expanded shell, over the shell's
// conversation store: the talk stage of talk mode, and the message
// composer, the shared composer in the shell's look, its scope chip offering
// the shell's projects, sending as the host's runner allows (else while
// connected or on sample data) with the host's reason and ways out when it
// cannot, the keyboard taken when the host asks, and every send, change of
// focus and way out reported to the host.
//
// GUI thread only.
class ShellConversation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotchShellModel* shell READ shell WRITE setShell NOTIFY shellChanged)
    Q_PROPERTY(ComposerModel* composer READ composer CONSTANT)
    Q_PROPERTY(TalkStageModel* talk READ talk CONSTANT)

public:
    explicit ShellConversation(QObject* parent = nullptr);

    NotchShellModel* shell() const { return shell_; }
    void setShell(NotchShellModel* shell);
    ComposerModel* composer() { return &composer_; }
    TalkStageModel* talk() { return &talk_; }

    // The host's conversation hooks of the nearest scope above the view.
    Q_INVOKABLE void followHooksOf(QQuickItem* item);
    // The stage's end button: the hooks' talk toggle.
    Q_INVOKABLE void endTalk() const;

signals:
    void shellChanged();

private:
    void show();

    QPointer<NotchShellModel> shell_;
    ComposerModel composer_;
    TalkStageModel talk_;
};
