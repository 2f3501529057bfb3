#pragma once

#include "HelvaneUI/welcome/AccountStepContent.h"
#include "HelvaneUI/welcome/WelcomeStepModel.h"

#include <QtQml/qqmlregistration.h>

// The account step over the panel's frame: its content, recomputed on each
// change of the model or the panel state, and what each control writes or
// calls. Nothing typed is checked here: the host checks it on "Connect".
class AccountStepModel : public WelcomeStepModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AccountStepContent content READ content NOTIFY contentChanged)
    Q_PROPERTY(QString codePlaceholder READ codePlaceholder CONSTANT)
    Q_PROPERTY(QString namePlaceholder READ namePlaceholder CONSTANT)
    Q_PROPERTY(QString serverPlaceholder READ serverPlaceholder CONSTANT)
    Q_PROPERTY(QString serverHint READ serverHint CONSTANT)
    Q_PROPERTY(QString codeHelp READ codeHelp CONSTANT)
    Q_PROPERTY(QString copyCommandText READ copyCommandText CONSTANT)
    Q_PROPERTY(QString retryText READ retryText CONSTANT)
    Q_PROPERTY(QString devSignInText READ devSignInText CONSTANT)

public:
    explicit AccountStepModel(QObject* parent = nullptr);

    const AccountStepContent& content() const { return content_; }
    static QString codePlaceholder();
    static QString namePlaceholder();
    static QString serverPlaceholder();
    static QString serverHint();
    static QString codeHelp();
    static QString copyCommandText();
    static QString retryText();
    static QString devSignInText();

    Q_INVOKABLE void editJoinCode(const QString& text);
    Q_INVOKABLE void editJoinName(const QString& text);
    Q_INVOKABLE void editCustomServer(const QString& text);
    Q_INVOKABLE void toggleServer();
    Q_INVOKABLE void toggleCodeHelp();
    // Hands the administrator's setup command to the host's `copy`.
    Q_INVOKABLE void copyCommand();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void devSignIn();

signals:
    void contentChanged();

protected:
    void refresh() override;

private:
    AccountStepContent content_;
};
