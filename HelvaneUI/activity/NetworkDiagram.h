#pragma once

#include "HelvaneUI/shell/AgentNetwork.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

// Where the network diagram puts things, in points from the top-left corner
// of its area: the people side by side, their AIs under them, up to four
// helpers under the user's AI, the wires between them and the dots that
// run along the wires at a phase (seconds since 1 January 2001, UTC).
namespace networkdiagram {

inline constexpr double rowPerson = 26;
inline constexpr double rowAI = 86;
inline constexpr double rowHelpers = 164;
inline constexpr double helperSpacing = 92;
inline constexpr double helperMargin = 46;
inline constexpr int helpersShownAtMost = 4;
inline constexpr double arcPeriod = 2.4;
inline constexpr double helperPeriod = 1.8;
inline constexpr double helperLag = 0.6;

// The centre of column `index` of `count` people (at least one column).
double columnX(int index, int count, double width);
// The helpers drawn: the first four, and none without the user's own person.
int shownHelpers(const AgentNetwork& network);
// The centre of shown helper `index` of `count`, centred under the user's
// AI 92 apart and kept 46 from either edge.
double helperX(int index, int count, double meX, double width);
// 196 with helpers in the record, drawn or not; 118 without.
double areaHeight(const AgentNetwork& network);

struct Quadratic {
    QPointF start, control, end;
    QPointF at(double t) const;
};
struct Cubic {
    QPointF start, first, second, end;
    QPointF at(double u) const;
};

// The dashed arc between the AIs of a talk pair.
Quadratic talkArc(double lowerX, double higherX);
// The wire from the user's AI down to a helper.
Cubic helperWire(double meX, double helperX);
// How far along its arc a talk dot is at a phase, from 0 to 1.
double arcProgress(double phase);
// How far down its wire helper `index`'s dot is at a phase, from 0 to 1.
double helperProgress(double phase, int index);

// The wires as paths: the straight and helper wires share one stroke, the
// talk arcs the dashed one.
struct Wires {
    QString plain;
    QString dashed;
    bool operator==(const Wires&) const = default;
};
Wires wires(const AgentNetwork& network, const QList<AgentNetwork::Pair>& pairs, double width);

struct Dot {
    QPointF centre;
    double diameter = 0;
    QColor colour;
    bool operator==(const Dot&) const = default;
};
// The dots drawn at a phase: one on every arc of a pair whose AIs talked
// recently at `now`, and, while the phase is above 0, one on every helper
// wire. A still picture draws phase 0.
QList<Dot> dots(const AgentNetwork& network, const QList<AgentNetwork::Pair>& pairs, double width, double phase,
                const QDateTime& now);
// Whether any dot moves at `now`: a recent talk pair, or a helper wire.
bool anyDotMoves(const AgentNetwork& network, const QList<AgentNetwork::Pair>& pairs, const QDateTime& now);

}  // namespace networkdiagram
