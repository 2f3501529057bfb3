#include "SidewaysRest.h"

#include <algorithm>
#include <cmath>

namespace {

// The edges the row can rest on: each edge within reach, and the far end
// when the last children cannot come to the leading edge.
QList<double> reachable(const QList<double>& edges, double limit) {
    const double end = std::max(0.0, limit);
    QList<double> rests{0};
    for (const double edge : edges) {
        const double rest = std::clamp(edge, 0.0, end);
        if (rest > rests.last()) {
            rests << rest;
        }
    }
    return rests;
}

}  // namespace

double sidewaysrest::nearest(double x, const QList<double>& edges, double limit) {
    const QList<double> rests = reachable(edges, limit);
    return *std::min_element(rests.begin(), rests.end(),
                             [x](double a, double b) { return std::abs(a - x) < std::abs(b - x); });
}

double sidewaysrest::stepped(double x, const QList<double>& edges, double limit, bool forward) {
    const QList<double> rests = reachable(edges, limit);
    // Half a pixel either way still counts as resting on the edge.
    constexpr double slack = 0.5;
    if (forward) {
        const auto next = std::find_if(rests.begin(), rests.end(), [x](double rest) { return rest > x + slack; });
        return next == rests.end() ? rests.last() : *next;
    }
    const auto before = std::find_if(rests.rbegin(), rests.rend(), [x](double rest) { return rest < x - slack; });
    return before == rests.rend() ? rests.first() : *before;
}
