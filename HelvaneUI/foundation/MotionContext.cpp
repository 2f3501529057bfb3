/*
 * Keeps one table row per motion context, with its name, spring, response range and transition
 * kinds, and answers the lookups from it. The rows must stand in the order of MotionContext,
 * because factsOf uses the enumerator's value as an index, and MotionContexts::Context must follow
 * the same order for contextOf. QML calls that name a context pass through contextOf first, then
 * reach the motioncontext functions, where reduced motion is decided before the table is read.
 */
#include "HelvaneUI/foundation/MotionContext.h"

#include <array>

namespace motioncontext {

namespace {

struct ContextFacts {
    MotionContext context;
    const char* raw;
    Spring spring;
    std::optional<std::pair<double, double>> range;
    MotionTransition::Kind insertion;
    MotionTransition::Kind removal;
};

// The array size must match the number of rows: a spare row would be zero-filled, with a null name
// and the first context's value.
const std::array<ContextFacts, 8>& contextTable() {
    using K = MotionTransition::Kind;
    static const std::array<ContextFacts, 8> facts{{
        {MotionContext::notchMorph, "notchMorph", {0.32, 0.86}, std::pair{0.26, 0.35}, K::opacity, K::opacity},
        {MotionContext::hover, "hover", {0.19, 0.92}, std::pair{0.16, 0.22}, K::opacity, K::opacity},
        {MotionContext::tab, "tab", {0.17, 1.0}, std::pair{0.15, 0.20}, K::opacity, K::opacity},
        {MotionContext::alert, "alert", {0.25, 0.82}, std::pair{0.22, 0.28}, K::scaleFromTopAndOpacity, K::opacity},
        {MotionContext::resultArrival,
         "resultArrival",
         {0.36, 0.80},
         std::nullopt,
         K::scaleFromTopAndOpacity,
         K::opacity},
        {MotionContext::approval, "approval", {0.28, 0.95}, std::nullopt, K::opacity, K::opacity},
        {MotionContext::handoff,
         "handoff",
         {0.42, 0.90},
         std::nullopt,
         K::moveFromTopAndOpacity,
         K::moveFromTopAndOpacity},
        {MotionContext::listUpdate,
         "listUpdate",
         {0.24, 1.0},
         std::nullopt,
         K::moveFromTopAndOpacity,
         K::moveFromTopAndOpacity},
    }};
    return facts;
}

const ContextFacts& factsOf(MotionContext context) {
    // The context has to be one of the enumerators; alert, for example, has the value 3 and picks
    // the fourth row.
    return contextTable()[static_cast<size_t>(context)];
}

constexpr double insertionScale = 0.96;

}  // namespace

const QList<MotionContext>& allCases() {
    // Filled from the table on the first call and then shared, so its size, which contextOf uses
    // as its bound, follows the table.
    static const QList<MotionContext> contexts = [] {
        QList<MotionContext> list;
        for (const ContextFacts& facts : contextTable()) {
            list << facts.context;
        }
        return list;
    }();
    return contexts;
}

QString rawValue(MotionContext context) {
    return QString::fromLatin1(factsOf(context).raw);
}

std::optional<MotionContext> fromRawValue(const QString& text) {
    for (const ContextFacts& facts : contextTable()) {
        // The match is case-sensitive: "notchMorph" is found, while the QML spelling "NotchMorph"
        // gives none.
        if (text == QLatin1String(facts.raw)) {
            return facts.context;
        }
    }
    return std::nullopt;
}

Spring spring(MotionContext context) {
    return factsOf(context).spring;
}

std::optional<std::pair<double, double>> specRange(MotionContext context) {
    return factsOf(context).range;
}

Motion animation(MotionContext context) {
    const Spring s = spring(context);
    return Motion::spring(s.response, s.damping);
}

Motion reducedAnimation() {
    static const Motion motion = Motion::easeInOut(0.18);
    return motion;
}

Motion animation(MotionContext context, bool reduceMotion) {
    return reduceMotion ? reducedAnimation() : animation(context);
}

MotionTransition transition(MotionContext context, bool reduceMotion) {
    MotionTransition transition;
    if (reduceMotion) {
        // The defaults are a plain fade both ways at scale 1, so reduced motion neither grows nor
        // slides anything.
        return transition;
    }
    const ContextFacts& facts = factsOf(context);
    transition.insertion = facts.insertion;
    transition.removal = facts.removal;
    // Only a growing insertion starts below full size: alert begins at 0.96, while handoff slides
    // in at 1.
    transition.insertionScale = facts.insertion == MotionTransition::scaleFromTopAndOpacity ? insertionScale : 1;
    return transition;
}

}  // namespace motioncontext

std::optional<MotionContext> MotionContexts::contextOf(Context context) {
    // Both enumerations list the contexts in one order; QML may pass any
    // number, and one that names no context gives none.
    const auto index = qsizetype(context);
    // With eight contexts, 0 to 7 pass, while -1 and 8 stop here, before they could be used as a
    // table index.
    if (index < 0 || index >= motioncontext::allCases().size()) {
        return std::nullopt;
    }
    return motioncontext::allCases().at(index);
}

Motion MotionContexts::animation(Context context, bool reduceMotion) {
    const auto known = contextOf(context);
    return known ? motioncontext::animation(*known, reduceMotion) : Motion::none();
}

MotionTransition MotionContexts::transition(Context context, bool reduceMotion) {
    const auto known = contextOf(context);
    return known ? motioncontext::transition(*known, reduceMotion) : MotionTransition{};
}

Motion MotionContexts::arrivalPulse(bool reduceMotion, bool isStaticRender) {
    // Reduced motion drops the pulse entirely here, instead of swapping in the 0.18 s ease that
    // `animation` would give.
    return reduceMotion || isStaticRender ? Motion::none() : motioncontext::animation(MotionContext::resultArrival);
}
