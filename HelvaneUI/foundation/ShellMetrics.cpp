/*
 * Computes the shell's sizes from a fixed table of page sizes and two values the host sets, the
 * measured notch and the extra compact width. `window()` combines them for a given presentation,
 * adding the shoulders and, when expanded, the notch inset and the dock. Nothing derived is
 * cached, and setting a value notifies nobody, so callers must read the sizes again after a
 * change.
 */
#include "HelvaneUI/foundation/ShellMetrics.h"

#include <algorithm>
#include <array>

namespace ShellMetrics {

namespace {

std::optional<QSizeF>& notchSize() {
    static std::optional<QSizeF> size;
    return size;
}

double& extraWidth() {
    static double extra = 0;
    return extra;
}

// Base page sizes, indexed by the routes' declared order.
constexpr std::array<QSizeF, 15> pageSizes{{
    {670, 184},  // home
    {540, 392},  // chat
    {568, 283},  // activity
    {680, 430},  // map
    {520, 364},  // results
    {440, 285},  // todo
    {560, 330},  // usage
    {580, 560},  // calendar
    {560, 392},  // customize
    {780, 540},  // projects
    {760, 500},  // files
    {640, 395},  // browser
    {500, 335},  // connections
    {760, 470},  // widgets
    {780, 500},  // history
}};

// The window is wider than the presentation by both shoulders, so that the
// outline's body has the presentation's width.
constexpr double shoulders = 2 * shoulder;
constexpr double narrowestExpandedWindow = 470;

}  // namespace

std::optional<QSizeF> notch() {
    return notchSize();
}
void setNotch(std::optional<QSizeF> size) {
    notchSize() = size;
}
double compactExtra() {
    return extraWidth();
}
void setCompactExtra(double extra) {
    extraWidth() = extra;
}

QSizeF idle() {
    return notchSize().value_or(QSizeF(180, 30));
}

QSizeF compact() {
    if (const auto measured = notchSize()) {
        // The measured notch sets the height and widens the body: a 200 by 32 notch with an extra
        // width of 10 gives 294 by 32.
        return {measured->width() + 84 + compactExtra(), measured->height()};
    }
    return {250 + compactExtra(), 34};
}

double topInset() {
    return notchSize() ? notchSize()->height() : 0;
}

QSizeF baseExpanded(ShellRoute route) {
    // The enum value is the index and is not range-checked, so a new page needs its row at the
    // matching position.
    return pageSizes[static_cast<size_t>(route)];
}

QSizeF expanded(ShellRoute route) {
    const QSizeF base = baseExpanded(route);
    return {base.width(), base.height() + topInset()};
}

QSizeF filePreview(double aspect, const QSizeF& viewport, double inset) {
    // With aspect 1.5, a 1440 by 900 viewport and inset 32, the height is min(872, 712) = 712, the
    // inner height 618 and the width 977.
    const double height = std::min(std::max(viewport.height() - 28, 1.0), inset + largestFilePreview.height());
    const double innerHeight = std::max(height - inset - 62, 1.0);
    double width = std::clamp(aspect * innerHeight + 50, 565.0, largestFilePreview.width());
    // The viewport limit comes after the clamp, so it wins over the 565 minimum: a viewport 500
    // wide gives 468.
    width = std::min(width, std::max(viewport.width() - 32, 1.0));
    return {width, height};
}

QSizeF window(const ShellPresentation& presentation) {
    switch (presentation.kind()) {
    case ShellPresentation::Kind::idle:
        return {idle().width() + shoulders, idle().height()};
    case ShellPresentation::Kind::compact:
        return {compact().width() + shoulders, compact().height()};
    case ShellPresentation::Kind::glance:
        return {glance.width() + shoulders, glance.height()};
    case ShellPresentation::Kind::expanded: {
        // The dereference relies on `ShellPresentation::expanded()` being the one factory that
        // sets this kind, and it stores a route.
        const QSizeF base = baseExpanded(*presentation.route());
        return {std::max(base.width() + shoulders, narrowestExpandedWindow),
                base.height() + topInset() + dockGap + dockHeight};
    }
    }
    return {};
}

}  // namespace ShellMetrics
