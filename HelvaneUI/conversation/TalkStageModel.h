#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class PresentationStore;

// The talk views' reading of the conversation store: the answer's level
// and the microphone's, whether the orb shows work or nods and the head
// pose it takes, and the captions. It only reads the store.
class TalkStageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool talking READ talking NOTIFY changed)
    Q_PROPERTY(double level READ level NOTIFY changed)
    Q_PROPERTY(double voiceLevel READ voiceLevel NOTIFY changed)
    Q_PROPERTY(bool working READ working NOTIFY changed)
    Q_PROPERTY(bool nodding READ nodding NOTIFY changed)
    // {dy, tilt, dx} while the store gives a pose, else null.
    Q_PROPERTY(QVariant pose READ pose NOTIFY changed)
    Q_PROPERTY(bool spoken READ spoken NOTIFY changed)
    Q_PROPERTY(QString stageCaption READ stageCaption NOTIFY changed)
    Q_PROPERTY(QString captionLine READ captionLine NOTIFY changed)
    Q_PROPERTY(QString youLine READ youLine NOTIFY changed)

public:
    explicit TalkStageModel(QObject* parent = nullptr);

    void setStore(PresentationStore* store);

    bool talking() const;
    double level() const;
    double voiceLevel() const;
    bool working() const;
    bool nodding() const;
    QVariant pose() const;
    // Whether the stage's caption is what the AI says (else its status).
    bool spoken() const;
    QString stageCaption() const;
    QString captionLine() const;
    QString youLine() const;

signals:
    void changed();

private:
    QPointer<PresentationStore> store_;
};
