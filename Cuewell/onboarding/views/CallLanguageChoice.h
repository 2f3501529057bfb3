#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Prompter;

// The languages page's choice of the call languages, a plain pick from the
// table of call languages: the language the user speaks and, optionally,
// the other language of calls. The choices are the prompter's own settings,
// which it saves; nothing is kept here. GUI thread only.
class CallLanguageChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The language choice is made by its window.")
    Q_PROPERTY(QString mineTitle READ mineTitle CONSTANT)
    Q_PROPERTY(QString otherTitle READ otherTitle CONSTANT)
    Q_PROPERTY(QVariantList mineRows READ mineRows NOTIFY choiceChanged)
    Q_PROPERTY(QVariantList otherRows READ otherRows NOTIFY choiceChanged)
    Q_PROPERTY(int mineIndex READ mineIndex NOTIFY choiceChanged)
    Q_PROPERTY(int otherIndex READ otherIndex NOTIFY choiceChanged)
    Q_PROPERTY(QString cloudNeed READ cloudNeed NOTIFY choiceChanged)

public:
    explicit CallLanguageChoice(Prompter& prompter, QObject* parent = nullptr);

    static QString mineTitle();
    static QString otherTitle();
    // One row per language of the table ({code, label, chosen}); the other
    // language's list starts with "None".
    QVariantList mineRows() const;
    QVariantList otherRows() const;
    int mineIndex() const;
    int otherIndex() const;
    // Why a chosen language needs the ElevenLabs key (it has no speech
    // model on this computer), or empty when none does.
    QString cloudNeed() const;

    // Picks the row of that list; an index outside it does nothing.
    Q_INVOKABLE void pickMine(int index);
    Q_INVOKABLE void pickOther(int index);

signals:
    void choiceChanged();

private:
    Prompter& prompter_;
};
