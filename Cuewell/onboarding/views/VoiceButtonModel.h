#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Platform/clock/Clock.h"

class Narrator;

// The voice on/off capsule of a narrated panel: a faint speaker while the
// narration can be heard, "Sound off" with a crossed-out speaker while the
// narrator is muted or this computer is silent, nothing at all without
// narration. While it is watching (shown on screen) it checks the sound
// output every 0.4 s, so turning the desktop's volume down or up changes it
// at once. Every button over one narrator shows the same state. When its
// panel's clip could not be played while the voice is on, a note beside it
// says so, with why in its tip. GUI thread only.
class VoiceButtonModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* narrator READ narrator WRITE setNarrator NOTIFY faceChanged)
    Q_PROPERTY(bool watching READ watching WRITE setWatching NOTIFY watchingChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY faceChanged)
    Q_PROPERTY(bool on READ on NOTIFY faceChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY faceChanged)
    Q_PROPERTY(QString label READ label NOTIFY faceChanged)
    Q_PROPERTY(QString tip READ tip NOTIFY faceChanged)
    Q_PROPERTY(QColor ink READ ink NOTIFY faceChanged)
    Q_PROPERTY(QColor fill READ fill NOTIFY faceChanged)
    Q_PROPERTY(double padding READ padding NOTIFY faceChanged)
    Q_PROPERTY(QString trouble READ trouble WRITE setTrouble NOTIFY faceChanged)
    Q_PROPERTY(bool noteShown READ noteShown NOTIFY faceChanged)
    Q_PROPERTY(QString noteText READ noteText CONSTANT)
    Q_PROPERTY(QString noteTip READ noteTip NOTIFY faceChanged)
    Q_PROPERTY(QColor noteInk READ offInk CONSTANT)
    Q_PROPERTY(QColor noteFill READ offFill CONSTANT)
    Q_PROPERTY(double height READ height CONSTANT)
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(double symbolSize READ symbolSize CONSTANT)
    Q_PROPERTY(double labelSize READ labelSize CONSTANT)
    Q_PROPERTY(int tipDelay READ tipDelay CONSTANT)
    Q_PROPERTY(double tipGap READ tipGap CONSTANT)
    Q_PROPERTY(double noteGap READ noteGap CONSTANT)

public:
    static constexpr std::chrono::milliseconds checkEvery{400};

    explicit VoiceButtonModel(QObject* parent = nullptr);
    ~VoiceButtonModel() override;

    QObject* narrator() const;
    void setNarrator(QObject* narrator);
    bool watching() const { return watching_; }
    void setWatching(bool watching);

    bool shown() const;
    bool on() const;
    QString symbol() const;
    QString label() const;
    QString tip() const;
    // White ink on the dark panel: faint while the voice is heard, clearer on
    // the capsule that says it is off.
    QColor ink() const { return on() ? QColor::fromRgbF(1, 1, 1, 0.6F) : offInk(); }
    QColor fill() const { return on() ? QColor::fromRgbF(1, 1, 1, 0.0F) : offFill(); }
    // The "Sound off" look, which the note that a narration cannot be
    // played shares.
    static QColor offInk() { return QColor::fromRgbF(1, 1, 1, 0.85F); }
    static QColor offFill() { return QColor::fromRgbF(1, 1, 1, 0.14F); }
    double padding() const { return on() ? 5 : 8; }
    static double height() { return 20; }
    static double spacing() { return 5; }
    static double symbolSize() { return 11; }
    // 10.5 points; half sizes round up to whole pixels.
    static double labelSize() { return 11; }
    // How long the pointer rests on the button before its tip shows, in ms.
    static int tipDelay() { return 700; }
    // The tip's distance below the button.
    static double tipGap() { return 4; }
    // The note's distance left of the button.
    static double noteGap() { return 4; }

    // Why the panel's clip cannot be heard, as the narrator told; empty
    // while it plays.
    const QString& trouble() const { return trouble_; }
    void setTrouble(const QString& trouble);
    // The note beside the button shows while the voice is on but the clip
    // cannot be played; a voice turned off says "Sound off" already.
    bool noteShown() const;
    static QString noteText();
    QString noteTip() const;

    // On: mutes the narrator. Off: turns the voice on.
    Q_INVOKABLE void click();

signals:
    void faceChanged();
    void watchingChanged();

private:
    void rewatch();

    QPointer<Narrator> narrator_;
    bool watching_ = false;
    QString trouble_;
    platform::ScheduledWork check_;
};
