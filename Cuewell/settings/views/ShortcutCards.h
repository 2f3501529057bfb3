#pragma once

#include "Cuewell/settings/Shortcuts.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class ShortcutCardModel;

// The settings' General page as far as it is built: the cards of the two
// global shortcuts, open first. GUI thread only.
class ShortcutCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shortcut cards are made with the settings window.")
    Q_PROPERTY(QVariantList cards READ cards CONSTANT)

public:
    explicit ShortcutCards(Shortcuts& shortcuts, QObject* parent = nullptr);

    QVariantList cards() const;
    ShortcutCardModel* card(Shortcuts::Action action) const;

    // Adds these cards to the settings view's initial properties.
    void addTo(QVariantMap& properties);

private:
    QList<ShortcutCardModel*> cards_;
};
