#pragma once

#include "Platform/clock/Clock.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The copy button's state: a press puts the whole reply on the clipboard as
// plain text and the button reads "Copied" for 1.4 s of the shared clock;
// a press meanwhile copies again and starts the 1.4 s afresh.
class ReplyCopy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)

public:
    static constexpr platform::Milliseconds confirmation{1400};

    explicit ReplyCopy(QObject* parent = nullptr);

    bool copied() const { return copied_; }
    Q_INVOKABLE void copy(const QString& text);
    // No longer reads "Copied": the button now shows another reply.
    Q_INVOKABLE void forget();

signals:
    void copiedChanged();

private:
    void setCopied(bool copied);

    bool copied_ = false;
    platform::ScheduledWork reset_;
};
