#pragma once

#include "Cuewell/settings/Shortcuts.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The recorder field of one shortcut: its combination spaced out ("Ctrl Alt
// P"), or "Press the keys…" while it records; a button back to the default
// while the combination differs from it and it does not record; dimmed
// while the shortcut is off and not recording. GUI thread only.
class ShortcutFieldModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A shortcut field is made with its card.")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool recordingThis READ recordingThis NOTIFY changed)
    Q_PROPERTY(bool showsReset READ showsReset NOTIFY changed)
    Q_PROPERTY(QString resetTip READ resetTip CONSTANT)
    Q_PROPERTY(QString tip READ tip CONSTANT)
    Q_PROPERTY(bool dimmed READ dimmed NOTIFY changed)

public:
    ShortcutFieldModel(Shortcuts& shortcuts, Shortcuts::Action action, QObject* parent = nullptr);

    QString text() const;
    bool recordingThis() const;
    bool showsReset() const;
    QString resetTip() const;
    static QString tip();
    bool dimmed() const;

    // The main button: records, or ends the recording of this field.
    Q_INVOKABLE void press();
    Q_INVOKABLE void reset();
    // The field left the screen: its recording ends.
    Q_INVOKABLE void left();

signals:
    void changed();

private:
    Shortcuts& shortcuts_;
    Shortcuts::Action action_;
};
