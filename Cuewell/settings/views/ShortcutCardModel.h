#pragma once

#include "Cuewell/settings/Shortcuts.h"
#include "Cuewell/settings/views/ShortcutFieldModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The card of one shortcut on the settings' General page: its title and
// note, the recorder field, the on/off switch, and under them the line
// saying why the combination cannot be used, or how to record one while
// this card records. GUI thread only.
class ShortcutCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A shortcut card is made with its page.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString note READ note CONSTANT)
    Q_PROPERTY(ShortcutFieldModel* field READ field CONSTANT)
    Q_PROPERTY(bool on READ on NOTIFY changed)
    Q_PROPERTY(QString line READ line NOTIFY changed)
    Q_PROPERTY(bool lineWarns READ lineWarns NOTIFY changed)

public:
    ShortcutCardModel(Shortcuts& shortcuts, Shortcuts::Action action, QObject* parent = nullptr);

    QString title() const;
    QString note() const;
    ShortcutFieldModel* field() const { return field_; }
    bool on() const { return shortcuts_.on(action_); }
    // The problem, else the recording hint, else (on a Wayland desktop)
    // where it is heard; empty for none.
    QString line() const;
    bool lineWarns() const { return shortcuts_.problem(action_).has_value(); }

    Q_INVOKABLE void setOn(bool on);

signals:
    void changed();

private:
    Shortcuts& shortcuts_;
    Shortcuts::Action action_;
    ShortcutFieldModel* field_;
};
