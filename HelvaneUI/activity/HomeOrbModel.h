#pragma once

#include "HelvaneUI/activity/HomeOrbLook.h"
#include "HelvaneUI/activity/NodGesture.h"
#include "HelvaneUI/activity/OrbRandom.h"
#include "HelvaneUI/foundation/Motion.h"
#include "Platform/clock/Clock.h"

#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

// The living home orb's state: its inputs from the host, the pointer, and
// its four loops on the shared clock (the typing timeout, the idle wander,
// the blink and the nod-along), which run from the moment it is shown
// until it goes. It gives the face to draw and the motion each change of
// the face takes.
class HomeOrbModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    Q_PROPERTY(bool listening READ listening WRITE setListening NOTIFY listeningChanged)
    Q_PROPERTY(double level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(bool working READ working WRITE setWorking NOTIFY workingChanged)
    Q_PROPERTY(bool hasUnseenResults READ hasUnseenResults WRITE setHasUnseenResults NOTIFY hasUnseenResultsChanged)
    Q_PROPERTY(bool nodding READ nodding WRITE setNodding NOTIFY noddingChanged)
    // null, or {dy, tilt, dx}.
    Q_PROPERTY(QVariant nod READ nodValue WRITE setNodValue NOTIFY nodChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    // A still picture: the loops, the pointer and the animations stop as
    // under reduce motion, but the orb still leans in while listening.
    Q_PROPERTY(bool isStaticRender READ isStaticRender WRITE setStaticRender NOTIFY staticRenderChanged)
    Q_PROPERTY(QPointF orbFocus READ orbFocus WRITE setOrbFocus NOTIFY orbFocusChanged)

    Q_PROPERTY(QPointF gaze READ gaze NOTIFY faceChanged)
    Q_PROPERTY(double squint READ squint NOTIFY faceChanged)
    Q_PROPERTY(double tilt READ tilt NOTIFY faceChanged)
    Q_PROPERTY(QPointF offset READ offset NOTIFY faceChanged)
    Q_PROPERTY(Motion gazeMotion READ gazeMotion NOTIFY motionsChanged)
    Q_PROPERTY(Motion squintMotion READ squintMotion NOTIFY motionsChanged)
    Q_PROPERTY(Motion leanMotion READ leanMotion NOTIFY motionsChanged)
    Q_PROPERTY(double glowOpacity READ glowOpacity NOTIFY listeningChanged)
    Q_PROPERTY(bool redrawing READ redrawing NOTIFY redrawingChanged)

public:
    // The seconds the eyes stay on the text after an edit; the nod-along
    // loop's pass.
    static constexpr std::chrono::milliseconds typingTimeout{960};
    static constexpr std::chrono::milliseconds nodPass{80};
    static constexpr std::chrono::milliseconds blinkWait{3600};
    static constexpr std::chrono::milliseconds blinkShut{95};

    explicit HomeOrbModel(QObject* parent = nullptr);
    HomeOrbModel(OrbRandom random, QObject* parent = nullptr);
    ~HomeOrbModel() override;

    // The orb is shown: the loops start.
    void show();
    void classBegin() override {}
    void componentComplete() override { show(); }

    QString draft() const { return draft_; }
    void setDraft(const QString& draft);
    bool listening() const { return listening_; }
    void setListening(bool listening);
    double level() const { return level_; }
    void setLevel(double level);
    bool working() const { return working_; }
    void setWorking(bool working);
    bool hasUnseenResults() const { return hasUnseenResults_; }
    void setHasUnseenResults(bool has);
    bool nodding() const { return nodding_; }
    void setNodding(bool nodding);
    std::optional<NodPose> nod() const { return nod_; }
    void setNod(std::optional<NodPose> nod);
    QVariant nodValue() const;
    void setNodValue(const QVariant& nod);
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool reduce);
    bool isStaticRender() const { return staticRender_; }
    void setStaticRender(bool isStatic);
    QPointF orbFocus() const { return focus_; }
    void setOrbFocus(QPointF focus);

    // The pointer over the orb at a point of its frame, and leaving it.
    Q_INVOKABLE void hoverAt(QPointF location);
    Q_INVOKABLE void hoverLeft();
    // A frame is drawn: the playing gesture's pose at the frame's time.
    Q_INVOKABLE void advanceFrame();

    bool typing() const { return typing_; }
    bool hover() const { return hover_; }
    QPointF pointer() const { return pointer_; }
    double blink() const { return blink_; }
    QPointF wander() const { return wander_; }
    int wanderIndex() const { return wanderIndex_; }
    std::optional<NodGesture> gesture() const { return gesture_; }
    QPointF look() const;
    homeorb::Face face() const { return face_; }
    QPointF gaze() const { return face_.gaze; }
    double squint() const { return face_.squint; }
    double tilt() const { return face_.tilt; }
    QPointF offset() const { return face_.offset; }
    Motion gazeMotion() const { return gazeMotion_; }
    Motion squintMotion() const { return squintMotion_; }
    Motion leanMotion() const { return leanMotion_; }
    double glowOpacity() const { return listening_ ? 0.2 : 0.085; }
    // Frames are drawn one after another only while a gesture plays and
    // no pose is given from outside.
    bool redrawing() const { return gesture_.has_value() && !nod_.has_value(); }

signals:
    void draftChanged();
    void listeningChanged();
    void levelChanged();
    void workingChanged();
    void hasUnseenResultsChanged();
    void noddingChanged();
    void nodChanged();
    void reduceMotionChanged();
    void staticRenderChanged();
    void orbFocusChanged();
    void faceChanged();
    void motionsChanged();
    void redrawingChanged();
    // A step of the wander loop, with its new index.
    void wandered(int index);
    void blinked();

private:
    enum class Cause {
        look,
        level,
        listening,
        blinkShut,
        blinkOpen,
        pose
    };

    void refresh(Cause cause);
    // No motion of the orb's own: reduce motion or a still picture.
    bool still() const { return reduceMotion_ || staticRender_; }
    NodPose currentPose() const;
    void setGesture(std::optional<NodGesture> gesture);

    void startWander();
    void wanderStep();
    void startBlink();
    void blinkStep();
    void startNodAlong();
    void nodAlongPass();
    void startLoops();
    void stopLoops();

    OrbRandom random_;
    bool shown_ = false;

    QString draft_;
    bool listening_ = false;
    double level_ = 0;
    bool working_ = false;
    bool hasUnseenResults_ = false;
    bool nodding_ = false;
    std::optional<NodPose> nod_;
    bool reduceMotion_ = false;
    bool staticRender_ = false;
    QPointF focus_;

    std::optional<NodGesture> gesture_;
    QDateTime gestureStart_;
    NodPose framePose_;
    QPointF pointer_;
    bool hover_ = false;
    double blink_ = 0;
    bool typing_ = false;
    QPointF wander_;
    int wanderIndex_ = 0;

    // The nod-along loop's times, on the wall clock.
    std::optional<QDateTime> lastVoice_;
    QDateTime lastGesture_;
    std::optional<QDateTime> speechStart_;

    homeorb::Face face_;
    Motion gazeMotion_;
    Motion squintMotion_;
    Motion leanMotion_;

    platform::ScheduledWork typingWork_;
    platform::ScheduledWork wanderWork_;
    platform::ScheduledWork blinkWork_;
    platform::ScheduledWork nodWork_;
};
