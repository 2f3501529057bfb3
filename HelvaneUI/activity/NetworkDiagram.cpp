/*
 * Works out the diagram's geometry from the network record, the area's width, a phase and the
 * current time. wires and dots build their curves from the same columnX, helperX, talkArc and
 * helperWire, which keeps a dot on its drawn line. cycle turns the phase into a place along the
 * curve. No state is stored between calls.
 */
#include "HelvaneUI/activity/NetworkDiagram.h"

#include <algorithm>
#include <cmath>

namespace networkdiagram {
namespace {

const QColor talkDotColour(237, 242, 248);
const QColor helperDotColour = QColor::fromRgbF(1, 1, 1, 0.55f);
constexpr double talkDotDiameter = 6;
constexpr double helperDotDiameter = 4;

// The part of a cycle reached at a phase, from 0 up to but not 1.
double cycle(double phase, double period) {
    const double into = std::fmod(phase, period);
    // A remainder of -0.6 in a period of 2.4 becomes 1.8, which is 0.75 of the way.
    return (into < 0 ? into + period : into) / period;
}

QString number(double value) {
    // Fixed notation in the C locale, so the path data gets no exponent and no decimal comma.
    return QString::number(value, 'f', 3);
}

QString point(QPointF at) {
    return number(at.x()) + u' ' + number(at.y());
}

}  // namespace

double columnX(int index, int count, double width) {
    // Three people in 600 points stand at 100, 300 and 500. The max keeps a count of 0 from
    // dividing by zero.
    return (index + 0.5) * width / std::max(count, 1);
}

int shownHelpers(const AgentNetwork& network) {
    if (!network.me()) {
        return 0;
    }
    return int(std::min<qsizetype>(network.helpers.size(), helpersShownAtMost));
}

double helperX(int index, int count, double meX, double width) {
    // Four helpers under an AI at 300 start at 300 - 138 = 162 and go on to 254, 346 and 438.
    const double centred = meX - (count - 1) * helperSpacing / 2 + index * helperSpacing;
    return std::min(std::max(centred, helperMargin), width - helperMargin);
}

double areaHeight(const AgentNetwork& network) {
    return network.helpers.isEmpty() ? 118 : 196;
}

QPointF Quadratic::at(double t) const {
    const double rest = 1 - t;
    return rest * rest * start + 2 * t * rest * control + t * t * end;
}

QPointF Cubic::at(double u) const {
    const double rest = 1 - u;
    return rest * rest * rest * start + 3 * u * rest * rest * first + 3 * u * u * rest * second + u * u * u * end;
}

Quadratic talkArc(double lowerX, double higherX) {
    // The curve rises only halfway to its control point: at t = 0.5 its y is 67, between the ends
    // at 82 and the control at 52. The insets of 18 point inward when lowerX is the smaller.
    return {{lowerX + 18, rowAI - 4}, {(lowerX + higherX) / 2, rowAI - 34}, {higherX - 18, rowAI - 4}};
}

Cubic helperWire(double meX, double helperX) {
    // Each control point shares the x of its end, so the wire leaves and arrives vertically
    // whatever the sideways distance.
    return {{meX, rowAI + 30}, {meX, rowAI + 52}, {helperX, rowHelpers - 44}, {helperX, rowHelpers - 16}};
}

double arcProgress(double phase) {
    return cycle(phase, arcPeriod);
}

double helperProgress(double phase, int index) {
    // A lag of 0.6 in a period of 1.8 sets neighbours a third of a cycle apart, and the fourth
    // helper is back in step with the first.
    return cycle(phase + helperLag * index, helperPeriod);
}

Wires wires(const AgentNetwork& network, const QList<AgentNetwork::Pair>& pairs, double width) {
    Wires result;
    const int count = int(network.people.size());
    for (int index = 0; index < count; ++index) {
        const double x = columnX(index, count, width);
        result.plain += u'M' + point({x, rowPerson + 12}) + u'L' + point({x, rowAI - 18});
    }
    // A pair holds two positions in people, so the pairs must belong to the same record as the
    // network.
    for (const AgentNetwork::Pair& pair : pairs) {
        const Quadratic arc = talkArc(columnX(pair.first, count, width), columnX(pair.second, count, width));
        result.dashed += u'M' + point(arc.start) + u'Q' + point(arc.control) + u' ' + point(arc.end);
    }
    if (const std::optional<int> me = network.me()) {
        const double meX = columnX(*me, count, width);
        const int helpers = shownHelpers(network);
        for (int index = 0; index < helpers; ++index) {
            const Cubic wire = helperWire(meX, helperX(index, helpers, meX, width));
            result.plain += u'M' + point(wire.start) + u'C' + point(wire.first) + u' ' + point(wire.second) + u' ' +
                            point(wire.end);
        }
    }
    return result;
}

QList<Dot> dots(const AgentNetwork& network, const QList<AgentNetwork::Pair>& pairs, double width, double phase,
                const QDateTime& now) {
    QList<Dot> result;
    const int count = int(network.people.size());
    for (const AgentNetwork::Pair& pair : pairs) {
        if (network.recentTalk(pair.first, pair.second, now)) {
            const Quadratic arc = talkArc(columnX(pair.first, count, width), columnX(pair.second, count, width));
            result.append({arc.at(arcProgress(phase)), talkDotDiameter, talkDotColour});
        }
    }
    const std::optional<int> me = network.me();
    // At phase 0 the helper dots are left out, while talk dots stay and rest at the start of their
    // arcs.
    if (me && phase > 0) {
        const double meX = columnX(*me, count, width);
        const int helpers = shownHelpers(network);
        for (int index = 0; index < helpers; ++index) {
            const Cubic wire = helperWire(meX, helperX(index, helpers, meX, width));
            result.append({wire.at(helperProgress(phase, index)), helperDotDiameter, helperDotColour});
        }
    }
    return result;
}

bool anyDotMoves(const AgentNetwork& network, const QList<AgentNetwork::Pair>& pairs, const QDateTime& now) {
    // These conditions mirror those in dots, apart from the phase, and have to change together
    // with them.
    if (shownHelpers(network) > 0) {
        return true;
    }
    return std::any_of(pairs.begin(), pairs.end(), [&](const AgentNetwork::Pair& pair) {
        return network.recentTalk(pair.first, pair.second, now);
    });
}

}  // namespace networkdiagram
