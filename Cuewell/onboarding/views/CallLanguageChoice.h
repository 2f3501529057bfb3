#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Prompter;

// Whether the languages page offers the ElevenLabs key: a call language the
// user chose has no speech model on this computer (the languages section's
// note says so). The choices are the prompter's own settings, which it
// saves; nothing is kept here. GUI thread only.
class CallLanguageChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The language choice is made by its window.")
    Q_PROPERTY(bool needsCloud READ needsCloud NOTIFY choiceChanged)

public:
    explicit CallLanguageChoice(Prompter& prompter, QObject* parent = nullptr);

    // A chosen language needs the ElevenLabs key: it has no speech model on
    // this computer.
    bool needsCloud() const;

signals:
    void choiceChanged();

private:
    Prompter& prompter_;
};
