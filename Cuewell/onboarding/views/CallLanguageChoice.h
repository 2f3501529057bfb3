#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Prompter;

// What the languages page says of the call languages the user chose: why
// one of them needs the ElevenLabs key, as it has no speech model on this
// computer. The choices are the prompter's own settings, which it saves;
// nothing is kept here. GUI thread only.
class CallLanguageChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The language choice is made by its window.")
    Q_PROPERTY(QString cloudNeed READ cloudNeed NOTIFY choiceChanged)

public:
    explicit CallLanguageChoice(Prompter& prompter, QObject* parent = nullptr);

    // Why a chosen language needs the ElevenLabs key (it has no speech
    // model on this computer), or empty when none does.
    QString cloudNeed() const;

signals:
    void choiceChanged();

private:
    Prompter& prompter_;
};
