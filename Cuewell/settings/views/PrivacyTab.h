#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The settings' Privacy page: three facts on where words, sound and keys
// go, the diagnostics log shown in the file manager, and the removal of
// everything the program keeps, asked once more before it happens. Made
// with each settings window, the confirmation closed. GUI thread only.
class PrivacyTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The privacy page is made with the settings window.")
    Q_PROPERTY(QVariantList facts READ facts CONSTANT)
    Q_PROPERTY(bool confirm READ confirm NOTIFY confirmChanged)
    Q_PROPERTY(QString logTitle READ logTitle CONSTANT)
    Q_PROPERTY(QString logText READ logText CONSTANT)
    Q_PROPERTY(QString showLogLabel READ showLogLabel CONSTANT)
    Q_PROPERTY(QString removeTitle READ removeTitle CONSTANT)
    Q_PROPERTY(QString removeText READ removeText CONSTANT)
    Q_PROPERTY(QString removeLabel READ removeLabel CONSTANT)
    Q_PROPERTY(QString confirmTitle READ confirmTitle CONSTANT)
    Q_PROPERTY(QString confirmText READ confirmText CONSTANT)
    Q_PROPERTY(QString confirmLabel READ confirmLabel CONSTANT)
    Q_PROPERTY(QString cancelLabel READ cancelLabel CONSTANT)
    Q_PROPERTY(QString questions READ questions CONSTANT)

public:
    // What the page asks of the rest of the program.
    struct Actions {
        std::function<void()> showLog;
        std::function<void()> removeEverything;
    };

    PrivacyTab(Actions actions, QString supportAddress, QObject* parent = nullptr);

    // The fact rows, in order: each with its "symbol", "title" and "text".
    static QVariantList facts();
    bool confirm() const { return confirm_; }
    static QString logTitle();
    static QString logText();
    static QString showLogLabel();
    static QString removeTitle();
    static QString removeText();
    static QString removeLabel();
    static QString confirmTitle();
    static QString confirmText();
    static QString confirmLabel();
    static QString cancelLabel();
    // The foot line: "Questions: " and the support address.
    QString questions() const;

    Q_INVOKABLE void showLog();
    // "Remove…": opens the confirmation.
    Q_INVOKABLE void askToRemove();
    // The confirmation closed or was cancelled: nothing happens.
    Q_INVOKABLE void cancelRemove();
    // "Remove and quit": removes everything, once, while the confirmation
    // is open.
    Q_INVOKABLE void remove();

    // Adds this page to the settings view's initial properties.
    void addTo(QVariantMap& properties);

signals:
    void confirmChanged();

private:
    void setConfirm(bool confirm);

    Actions actions_;
    QString supportAddress_;
    bool confirm_ = false;
};
