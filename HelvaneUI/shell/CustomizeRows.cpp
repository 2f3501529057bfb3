/*
 * Turns the toolbar layout held by a `ShellState` into rows for QML, and turns presses and drags
 * back into edits of that layout. The order is not stored here: reads go to the state, changes go
 * through its `editLayout`, and its `layoutChanged` comes back as `rowsChanged`, on which QML
 * reads `rows` again. Pages cross to QML by raw name and are resolved on the way in, an unknown
 * name being ignored. The start index of a drag is kept by the caller: `drag` returns it and
 * expects it with the next change.
 */
#include "HelvaneUI/shell/CustomizeRows.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

CustomizeRows::CustomizeRows(QObject* parent) : QObject(parent) {}

void CustomizeRows::setState(ShellState* state) {
    if (state_ == state) {
        return;
    }
    // The old state is let go first, or its layout changes would still refresh rows that now come
    // from another one.
    disconnect(layoutFollow_);
    state_ = state;
    if (state) {
        layoutFollow_ = connect(state, &ShellState::layoutChanged, this, &CustomizeRows::rowsChanged);
    }
    emit stateChanged();
    emit rowsChanged();
}

void CustomizeRows::setReduceMotion(bool reduce) {
    if (reduceMotion_ != reduce) {
        reduceMotion_ = reduce;
        emit reduceMotionChanged();
    }
}

QStringList CustomizeRows::pages() {
    QStringList names;
    for (ShellRoute route : shellroute::allCases()) {
        names << shellroute::rawValue(route);
    }
    return names;
}

// The index in this list is the row's `place`. A page repeated in the order counts at its first
// entry only, and without a state the list is empty.
QList<ShellRoute> CustomizeRows::listed() const {
    QList<ShellRoute> shown;
    if (!state_) {
        return shown;
    }
    for (ShellRoute route : state_->layout().order) {
        if (!ShellLayout::retired().contains(route) && !shown.contains(route)) {
            shown << route;
        }
    }
    return shown;
}

// Every page gets an entry, listed or not: `indexOf` gives -1 for one that is not. The toggle's
// face names what a press would do, so a hidden page has the plus and "Show".
QVariantMap CustomizeRows::rows() const {
    const QList<ShellRoute> shown = listed();
    const QSet<ShellRoute> hidden = state_ ? state_->layout().hidden : QSet<ShellRoute>{};
    QVariantMap rows;
    for (ShellRoute route : shellroute::allCases()) {
        const bool isHidden = hidden.contains(route);
        rows.insert(shellroute::rawValue(route),
                    QVariantMap{{u"place"_s, int(shown.indexOf(route))},
                                {u"title"_s, shellroute::title(route)},
                                {u"symbol"_s, shellroute::symbol(route)},
                                {u"hidden"_s, isHidden},
                                {u"core"_s, shellroute::isCore(route)},
                                {u"toggleSymbol"_s, isHidden ? symbolName("plus") : symbolName("minus")},
                                {u"toggleLabel"_s, isHidden ? u"Show"_s : u"Hide"_s}});
    }
    return rows;
}

Motion CustomizeRows::reorderMotion() const {
    return reduceMotion_ ? Motion::none() : Motion::spring(0.28, 0.82);
}

Motion CustomizeRows::returnMotion() const {
    return reduceMotion_ ? Motion::none() : Motion::spring(0.3, 0.8);
}

// Read through a CONSTANT property, as the fonts are: QML bindings would not follow a value that
// changed later.
QVariantMap CustomizeRows::texts() {
    return {{u"toolbar"_s, u"Your toolbar"_s},
            {u"dragHint"_s, u"Drag to reorder"_s},
            {u"settings"_s, u"Settings"_s},
            {u"settingsDetail"_s, u"How Helvane opens and closes at the top of the screen, your voice and your AI."_s},
            {u"openSettings"_s, u"Open Settings"_s},
            {u"openSettingsSymbol"_s, symbolName("gearshape")},
            {u"reset"_s, u"Reset toolbar"_s},
            {u"handleSymbol"_s, symbolName("line.3.horizontal")},
            // Qt Quick names no custom actions: the row's decrease and
            // increase actions move it, and its description says so.
            {u"rowActions"_s, u"Move earlier, Move later"_s}};
}

QVariantMap CustomizeRows::fonts() {
    return {{u"heading"_s, Fonts::font(12.5, QFont::DemiBold)},
            {u"hint"_s, Fonts::font(11)},
            {u"detail"_s, Fonts::font(11.5)},
            {u"reset"_s, Fonts::font(11.5)},
            {u"handle"_s, Fonts::font(11, QFont::DemiBold)},
            {u"symbol"_s, Fonts::font(12)},
            {u"title"_s, Fonts::font(12.5)}};
}

QColor CustomizeRows::dragFill(const Palette& palette) {
    if (palette == Palette::dark()) {
        return QColor(23, 39, 31);
    }
    // The light window's green, one part in seven over its background.
    constexpr double share = 0.14;
    // Each channel goes 14% of the way to the green: ground 1.0 and green 0.2 give 0.888.
    const auto mix = [&](double ground, double green) { return ground + (green - ground) * share; };
    return QColor::fromRgbF(float(mix(palette.background.redF(), palette.success.redF())),
                            float(mix(palette.background.greenF(), palette.success.greenF())),
                            float(mix(palette.background.blueF(), palette.success.blueF())));
}

QColor CustomizeRows::hoverFill(const Palette& palette) {
    return lookcolour::veil(palette, 0.09);
}

QColor CustomizeRows::dragShadow() {
    return QColor(0, 0, 0, qRound(0.45 * 255));
}

QColor CustomizeRows::divider(const Palette& palette) {
    return lookcolour::veil(palette, 0.08);
}

// With rows 35 high, 17 gives 0, 17.5 gives 1 and -17.5 gives -1.
int CustomizeRows::steps(double translation) {
    return int(std::round(translation / rowHeight()));
}

// `translation` is counted from the start of the drag, not from the last change, so the target is
// start plus steps. With six pages, start 2 and translation 80 give two steps, target 4 and dragY
// 80 - 70 = 10. With four pages the target is held at 3 and dragY is 80 - 35 = 45, so the row
// still follows the pointer past the end.
std::optional<CustomizeRows::DragStep> CustomizeRows::dragStep(const QList<ShellRoute>& order, ShellRoute route,
                                                               std::optional<int> start, double translation) {
    const auto current = int(order.indexOf(route));
    // Past this check the order holds at least one page, so the upper bound of the clamp below is
    // never negative.
    if (current < 0) {
        return std::nullopt;
    }
    DragStep step;
    step.start = start.value_or(current);
    step.target = std::clamp(step.start + steps(translation), 0, int(order.size()) - 1);
    step.dragY = translation - rowHeight() * (step.target - step.start);
    return step;
}

QVariant CustomizeRows::drag(const QString& page, int start, double translation) {
    const std::optional<ShellRoute> route = shellroute::fromRawValue(page);
    if (!state_ || !route) {
        return {};
    }
    const QList<ShellRoute>& order = state_->layout().order;
    const std::optional<DragStep> step =
        dragStep(order, *route, start >= 0 ? std::optional<int>(start) : std::nullopt, translation);
    if (!step) {
        return {};
    }
    const auto current = int(order.indexOf(*route));
    // An earlier change of the same drag may already have put the page at its target; then nothing
    // is written and only dragY follows the pointer.
    if (step->target != current) {
        state_->editLayout([&](ShellLayout& layout) {
            // The target is the page's final index, so removing first needs no correction: A going
            // from 0 to 2 in A B C D leaves B C D, then gives B C A D.
            layout.order.removeAt(current);
            layout.order.insert(step->target, *route);
        });
    }
    return QVariantMap{{u"start"_s, step->start}, {u"dragY"_s, step->dragY}};
}

void CustomizeRows::moveBy(ShellRoute route, int places) {
    if (state_ && state_->layout().order.contains(route)) {
        state_->editLayout([&](ShellLayout& layout) { layout.move(route, places); });
    }
}

void CustomizeRows::moveEarlier(const QString& page) {
    if (const std::optional<ShellRoute> route = shellroute::fromRawValue(page)) {
        moveBy(*route, -1);
    }
}

void CustomizeRows::moveLater(const QString& page) {
    if (const std::optional<ShellRoute> route = shellroute::fromRawValue(page)) {
        moveBy(*route, 1);
    }
}

void CustomizeRows::toggleHidden(const QString& page) {
    const std::optional<ShellRoute> route = shellroute::fromRawValue(page);
    // Core pages always stay reachable: they have no button to hide them.
    if (!state_ || !route || shellroute::isCore(*route)) {
        return;
    }
    state_->editLayout([&](ShellLayout& layout) {
        // `remove` tells whether the page was in the set, so one call both tests for a hidden page
        // and shows it again.
        if (!layout.hidden.remove(*route)) {
            layout.hidden.insert(*route);
        }
    });
}

void CustomizeRows::reset() {
    if (!state_) {
        return;
    }
    // Between the two writes the layout has the default order and still the old hidden pages.
    state_->editLayout([](ShellLayout& layout) { layout.order = ShellLayout::defaultOrder(); });
    state_->editLayout([](ShellLayout& layout) { layout.hidden.clear(); });
}

void CustomizeRows::openSettings() const {
    // Calling an empty std::function would throw.
    if (openSettings_) {
        openSettings_();
    }
}
