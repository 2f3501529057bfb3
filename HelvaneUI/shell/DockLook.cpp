/*
 * Computes the whole picture of the dock from one set of inputs and keeps nothing between calls.
 * `of` takes from `ShellDockMetrics` the routes that get a slot and the overflow behind More
 * tools, then turns the first into `items` and the second into `menu`. A selected page without a
 * slot is stood for by More tools, which `dockToolsSlot` fills in the form the host allows.
 */
#include "HelvaneUI/shell/DockLook.h"

#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/ShellDockMetrics.h"
#include "HelvaneUI/foundation/ShellMetrics.h"
#include "HelvaneUI/foundation/SymbolName.h"

using namespace Qt::StringLiterals;

namespace {

QString dockMoreToolsText() {
    return u"More tools"_s;
}

// The More tools slot in the form the inputs ask for.
DockLook::Slot dockToolsSlot(const DockLook::Inputs& inputs, ShellRoute active, int overflowCount) {
    const bool behind = active == ShellRoute::customize;
    const QString selectedTitle = shellroute::title(inputs.selected);
    DockLook::Slot slot;
    slot.route = ShellRoute::customize;
    slot.dot = overflowCount >= 1;
    // A tools toggle wins over a still render. This form keeps the ellipsis or the cross as its
    // symbol even when it stands for the selected page, and its description is that page's name,
    // not the update count; the dot still tells of news.
    if (inputs.hasToolsToggle) {
        slot.control = DockLook::Control::toolsButton;
        slot.title = behind ? selectedTitle : QString();
        slot.symbol = inputs.toolsOpen ? symbolName("xmark") : symbolName("ellipsis");
        slot.active = behind || inputs.toolsOpen;
        slot.tooltip = inputs.toolsOpen ? u"Close tools"_s : dockMoreToolsText();
        slot.accessibleName = slot.tooltip;
        slot.accessibleDescription = behind ? selectedTitle : QString();
        return slot;
    }
    slot.control = inputs.isStaticRender ? DockLook::Control::face : DockLook::Control::toolsMenu;
    slot.title = behind ? selectedTitle : QString();
    slot.symbol = behind ? shellroute::symbol(inputs.selected) : symbolName("ellipsis");
    slot.active = behind;
    if (!inputs.isStaticRender) {
        slot.tooltip = dockMoreToolsText();
        slot.accessibleName = behind ? selectedTitle + u", more tools"_s : dockMoreToolsText();
    }
    slot.accessibleDescription = DockLook::updatesText(overflowCount);
    return slot;
}

}  // namespace

DockLook DockLook::of(const Inputs& inputs) {
    const ShellDockMetrics metrics(inputs.layout);
    DockLook look;
    look.width = metrics.width();
    look.height = ShellMetrics::dockHeight;
    look.activeRoute = metrics.routes.contains(inputs.selected) ? inputs.selected : ShellRoute::customize;
    // Asked with the same arguments as the active slot's own frame below, so the highlight lies
    // right behind that slot.
    look.highlight = metrics.frame(look.activeRoute, inputs.selected);

    int overflowCount = 0;
    // Badges of 2 and 1 on two overflow pages give 3, which More tools shows as its dot and,
    // without a toggle, as "3 updates".
    for (ShellRoute route : metrics.overflow) {
        overflowCount += inputs.badges.value(route, 0);
    }
    for (ShellRoute route : metrics.routes) {
        // A badge on this route itself is not read here, as its dot stands for the overflow.
        // `dockToolsSlot` leaves the frame unset because only this function has the metrics.
        if (route == ShellRoute::customize) {
            Slot slot = dockToolsSlot(inputs, look.activeRoute, overflowCount);
            slot.frame = metrics.frame(route, inputs.selected);
            look.items << slot;
            continue;
        }
        const bool selected = route == inputs.selected;
        const int count = inputs.badges.value(route, 0);
        Slot slot;
        slot.route = route;
        slot.frame = metrics.frame(route, inputs.selected);
        slot.title = selected ? shellroute::title(route) : QString();
        slot.symbol = shellroute::symbol(route);
        slot.active = selected;
        slot.dot = count >= 1;
        slot.tooltip = shellroute::title(route);
        slot.accessibleName = slot.tooltip;
        slot.accessibleDescription = updatesText(count);
        slot.selected = selected;
        look.items << slot;
    }
    // Filled whatever form the More tools slot takes, also for a button or a still face.
    for (ShellRoute route : metrics.overflow) {
        look.menu << MenuEntry{route, shellroute::title(route), shellroute::symbol(route)};
    }
    return look;
}

// The threshold is the same as the dot's, so a page's dot and its spoken value come and go
// together.
QString DockLook::updatesText(int count) {
    return count >= 1 ? u"%1 updates"_s.arg(count) : QString();
}

// This and the colours below take no palette, so they do not follow a dark or light window.
QColor DockLook::bodyFill() {
    return QColor(Qt::black);
}

QColor DockLook::bodyStroke() {
    return lookcolour::white(0.10);
}

QColor DockLook::highlightFill() {
    return QColor(35, 37, 40);
}

QColor DockLook::highlightStroke() {
    return lookcolour::white(0.12);
}

QColor DockLook::activeSymbol() {
    return QColor(191, 224, 208);
}

QColor DockLook::dotFill() {
    return QColor(153, 206, 175);
}
