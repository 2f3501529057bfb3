#pragma once

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/canvas/CanvasContext.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What a mail card's buttons do, and what the card remembers of them while
// it lives: Send pressed (it then reads "Sending…"), the mail copied, and
// whether the last try to open it found no mail program. Send, Edit and
// Reply hand their texts to the host; nothing here sends mail.
class MailHandoff : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool asked READ asked NOTIFY askedChanged)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)
    Q_PROPERTY(bool openFailed READ openFailed NOTIFY openFailedChanged)

public:
    using QObject::QObject;

    bool asked() const { return asked_; }
    bool copied() const { return copied_; }
    bool openFailed() const { return openFailed_; }

    // A press of the button named `action` ("send", "edit", "reply",
    // "open", "copy") on the card of `block`.
    Q_INVOKABLE void press(const QString& action, const CanvasBlockValue& block, const CanvasContext& context);

signals:
    void askedChanged();
    void copiedChanged();
    void openFailedChanged();

private:
    void setOpenFailed(bool failed);

    bool asked_ = false;
    bool copied_ = false;
    bool openFailed_ = false;
};
