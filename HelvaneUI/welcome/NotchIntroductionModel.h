#pragma once

#include "HelvaneUI/foundation/Motion.h"
#include "Platform/clock/Clock.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

// One dot of the burst under the opened notch: the rectangle its ellipse
// fills, in the box's coordinates, and its opacity.
struct BurstDot {
    QRectF rect;
    double opacity = 0;
    bool operator==(const BurstDot&) const = default;
};

// The state of the notch introduction on the welcome page: whether the
// notch preview is open, where the orb looks, and the dot burst that runs
// for a moment after each opening. The burst steps at most 30 times a
// second on the shared clock, and ends 0.49 s after it began whether or not
// the notch closed meanwhile. Under reduce motion there is no burst and the
// orb does not follow the pointer.
class NotchIntroductionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)
    Q_PROPERTY(QPointF gaze READ gaze NOTIFY gazeChanged)
    Q_PROPERTY(bool pulsing READ pulsing NOTIFY burstChanged)
    // The burst's progress from 0 to 1 (the dots stand still at 1).
    Q_PROPERTY(double burstProgress READ burstProgress NOTIFY burstChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY expandedChanged)
    Q_PROPERTY(QString openedLabel READ openedLabel CONSTANT)
    Q_PROPERTY(QSizeF notchFrame READ notchFrame NOTIFY expandedChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(QString openShortcut READ openShortcut WRITE setOpenShortcut NOTIFY captionChanged)
    // The notch's opening and closing, and the eyes following the pointer.
    Q_PROPERTY(Motion openMotion READ openMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(Motion gazeMotion READ gazeMotion NOTIFY reduceMotionChanged)
    // The pointing hand's fade, which stays under reduce motion.
    Q_PROPERTY(Motion handFade READ handFade NOTIFY reduceMotionChanged)

public:
    explicit NotchIntroductionModel(QObject* parent = nullptr);

    bool expanded() const { return expanded_; }
    QPointF gaze() const { return gaze_; }
    bool pulsing() const { return pulse_.has_value(); }
    double burstProgress() const { return burstProgress_; }
    QString caption() const;
    QString accessibleName() const;
    QString openedLabel() const;
    QSizeF notchFrame() const;
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool reduce);
    QString openShortcut() const { return openShortcut_; }
    void setOpenShortcut(const QString& shortcut);
    Motion openMotion() const;
    Motion gazeMotion() const;
    Motion handFade() const;

    // A click on the orb: opens or closes the notch; an opening with motion
    // allowed starts the burst again from its beginning.
    Q_INVOKABLE void toggle();
    // The pointer at a point of the box (origin at its top-left corner).
    Q_INVOKABLE void pointerAt(double x, double y);
    Q_INVOKABLE void pointerLeft();

    // Where the eyes look with the pointer at that point of the box.
    static QPointF gazeFor(QPointF pointer);
    // The twelve dots of the burst at progress t (0 to 1).
    static QList<BurstDot> burstDots(double t);
    static constexpr QSizeF boxSize{248, 68};
    static constexpr std::chrono::milliseconds burstLength{490};

signals:
    void expandedChanged();
    void gazeChanged();
    void burstChanged();
    void captionChanged();
    void reduceMotionChanged();

private:
    void setGaze(QPointF gaze);
    void startBurst();
    void stepBurst();
    void endBurst();

    bool expanded_ = false;
    QPointF gaze_;
    bool reduceMotion_ = false;
    QString openShortcut_;
    // When the running burst began, on the clock's uptime.
    std::optional<std::chrono::nanoseconds> pulse_;
    double burstProgress_ = 0;
    platform::ScheduledWork ticking_;
    platform::ScheduledWork ending_;
};
