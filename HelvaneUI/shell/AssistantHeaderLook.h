#pragma once

#include "HelvaneUI/shell/NotchShellModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The user's AI beside an answer on the home (`AssistantHeader.qml`): the
// orb at the placement's scale, swelling and glowing with the spoken
// answer's level while a talk runs, and the caption under it: the talk's
// caption while talking (when `status` allows it), else, while the answer
// is made and `caption` allows it, the live status, "Writing…" while the
// latest reply streams in, or "Thinking…". A tap bounces the orb and, out
// of a talk, starts or stops the host's voice input.
//
// GUI thread only.
class AssistantHeaderLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotchShellModel* shell READ shell WRITE setShell NOTIFY shellChanged)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY inputsChanged)
    Q_PROPERTY(bool working READ working WRITE setWorking NOTIFY inputsChanged)
    Q_PROPERTY(bool status READ status WRITE setStatus NOTIFY inputsChanged)
    Q_PROPERTY(bool caption READ caption WRITE setCaption NOTIFY inputsChanged)
    // The orb's own inputs.
    Q_PROPERTY(QString orbDraft READ orbDraft NOTIFY lookChanged)
    Q_PROPERTY(bool orbListening READ orbListening NOTIFY lookChanged)
    Q_PROPERTY(double orbLevel READ orbLevel NOTIFY lookChanged)
    Q_PROPERTY(bool orbWorking READ orbWorking NOTIFY lookChanged)
    Q_PROPERTY(bool orbNodding READ orbNodding NOTIFY lookChanged)
    // The orb's size factor with the talk's swell, its frame, its glow.
    Q_PROPERTY(double orbScale READ orbScale NOTIFY lookChanged)
    // The talk's swell alone (1 out of a talk).
    Q_PROPERTY(double swell READ swell NOTIFY lookChanged)
    Q_PROPERTY(double frameWidth READ frameWidth NOTIFY lookChanged)
    Q_PROPERTY(double frameHeight READ frameHeight NOTIFY lookChanged)
    Q_PROPERTY(double glowOpacity READ glowOpacity NOTIFY lookChanged)
    // "talk", "status" or "none".
    Q_PROPERTY(QString captionKind READ captionKind NOTIFY lookChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY lookChanged)
    Q_PROPERTY(QString help READ help NOTIFY lookChanged)
    // Every change bounces the orb.
    Q_PROPERTY(int poke READ poke NOTIFY pokeChanged)

public:
    // The orb's frame at scale 1.
    static constexpr double orbFrameWidth = 90;
    static constexpr double orbFrameHeight = 82;
    // How much the orb swells at the spoken answer's full level.
    static constexpr double talkSwell = 0.12;
    static constexpr double glowAtFullLevel = 0.8;
    // The orb nods along while the spoken answer is quieter than this.
    static constexpr double quietLevel = 0.05;

    explicit AssistantHeaderLook(QObject* parent = nullptr);

    NotchShellModel* shell() const { return shell_; }
    void setShell(NotchShellModel* shell);
    double scale() const { return scale_; }
    void setScale(double scale);
    bool working() const { return working_; }
    void setWorking(bool working);
    bool status() const { return status_; }
    void setStatus(bool status);
    bool caption() const { return caption_; }
    void setCaption(bool caption);
    // The host's voice input; none leaves the tap a bounce only.
    void setToggleVoice(std::function<void()> toggleVoice);

    QString orbDraft() const;
    bool orbListening() const;
    double orbLevel() const;
    bool orbWorking() const;
    bool orbNodding() const;
    double orbScale() const;
    double swell() const;
    double frameWidth() const { return scale_ * orbFrameWidth; }
    double frameHeight() const { return scale_ * orbFrameHeight; }
    double glowOpacity() const;
    QString captionKind() const;
    QString statusText() const;
    QString help() const;
    int poke() const;

    Q_INVOKABLE void tap();

signals:
    void shellChanged();
    void inputsChanged();
    void lookChanged();
    void pokeChanged();

private:
    void follow();
    bool talking() const;

    QPointer<NotchShellModel> shell_;
    QList<QMetaObject::Connection> connections_;
    QList<QMetaObject::Connection> storeConnections_;
    double scale_ = 1;
    bool working_ = false;
    bool status_ = true;
    bool caption_ = true;
    std::function<void()> toggleVoice_;
};
