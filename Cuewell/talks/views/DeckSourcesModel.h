#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The slide applications a deck can come from, one button each; the one
// the user picks shows how to export a deck from it, and picking it again
// closes that advice. No application is picked at first.
class DeckSourcesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application for the prompter's setup")
    Q_PROPERTY(QVariantList apps READ apps NOTIFY changed)
    Q_PROPERTY(QString advice READ advice NOTIFY changed)

public:
    using QObject::QObject;

    // {"name", "chosen"} for each application in order.
    QVariantList apps() const;
    // Empty while none is picked.
    QString advice() const;
    std::optional<int> chosen() const { return chosen_; }
    Q_INVOKABLE void pick(int index);
    // Back to no application picked, as each time the view is built.
    void clear();

signals:
    void changed();

private:
    std::optional<int> chosen_;
};
