#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

// How an element enters and leaves: a fade, a fade with growth from a
// slightly smaller size anchored at the top centre, or a slide from the top
// edge with a fade.
struct MotionTransition {
    Q_GADGET
    QML_VALUE_TYPE(motiontransition)
    Q_PROPERTY(int insertion MEMBER insertion)
    Q_PROPERTY(int removal MEMBER removal)
    Q_PROPERTY(double insertionScale MEMBER insertionScale)

public:
    enum Kind {
        opacity,
        scaleFromTopAndOpacity,
        moveFromTopAndOpacity
    };
    Q_ENUM(Kind)

    int insertion = opacity;
    int removal = opacity;
    // The scale an inserted element grows from (1 when it does not grow).
    double insertionScale = 1;

    bool operator==(const MotionTransition&) const = default;
};

// The situations elements move in; each has its spring and transition and
// a reduced form for users who ask for less motion.
enum class MotionContext {
    notchMorph,
    hover,
    tab,
    alert,
    resultArrival,
    approval,
    handoff,
    listUpdate
};

namespace motioncontext {

const QList<MotionContext>& allCases();
QString rawValue(MotionContext context);
// The context named exactly by the text, or none.
std::optional<MotionContext> fromRawValue(const QString& text);

struct Spring {
    double response;
    double damping;
    bool operator==(const Spring&) const = default;
};
Spring spring(MotionContext context);
// The allowed response range (seconds), for the first four contexts.
std::optional<std::pair<double, double>> specRange(MotionContext context);
Motion animation(MotionContext context);
// Ease-in-out over 0.18 s, shared by every context.
Motion reducedAnimation();
Motion animation(MotionContext context, bool reduceMotion);
MotionTransition transition(MotionContext context, bool reduceMotion);

}  // namespace motioncontext

// The same for QML: a view names its context from the enumeration here
// (`MotionContexts.Tab`), in the order of the contexts above.
class MotionContexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    enum class Context {
        NotchMorph,
        Hover,
        Tab,
        Alert,
        ResultArrival,
        Approval,
        Handoff,
        ListUpdate
    };
    Q_ENUM(Context)

    static std::optional<MotionContext> contextOf(Context context);
    Q_INVOKABLE static Motion animation(Context context, bool reduceMotion);
    Q_INVOKABLE static MotionTransition transition(Context context, bool reduceMotion);
    Q_PROPERTY(double arrivalScale READ arrivalScale CONSTANT)
    Q_PROPERTY(double arrivalBrightness READ arrivalBrightness CONSTANT)

public:
    // The arrival pulse: the spring between its phases, none under reduced
    // motion or in a static render.
    Q_INVOKABLE static Motion arrivalPulse(bool reduceMotion, bool isStaticRender = false);
    // The raised phase of the pulse: the scale about the centre and the
    // amount added to each colour channel.
    static double arrivalScale() { return 1.04; }
    static double arrivalBrightness() { return 0.08; }
};
