#pragma once

#include "Cuewell/settings/Shortcuts.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ShortcutCardModel;

// The cards of the two global shortcuts on the settings' General page,
// open first. GUI thread only.
class ShortcutCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shortcut cards are made with the settings window.")
    Q_PROPERTY(QVariantList cards READ cards CONSTANT)

public:
    explicit ShortcutCards(Shortcuts& shortcuts, QObject* parent = nullptr);

    QVariantList cards() const;
    ShortcutCardModel* card(Shortcuts::Action action) const;

private:
    QList<ShortcutCardModel*> cards_;
};
