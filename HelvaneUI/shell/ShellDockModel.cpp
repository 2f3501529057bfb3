/*
 * Collects the dock's inputs, lets DockLook work out a look from them and exposes that look to QML
 * as lists of maps. Setters that affect the look store their input and then call refresh().
 * Presses come back as indexes into the current look and end in the host's callbacks.
 */
#include "HelvaneUI/shell/ShellDockModel.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/ShellMotion.h"
#include "HelvaneUI/shell/ShellState.h"

using namespace Qt::StringLiterals;

namespace {

ShellDockModel::Control dockControlOf(DockLook::Control control) {
    switch (control) {
    case DockLook::Control::page:
        return ShellDockModel::Control::Page;
    case DockLook::Control::toolsButton:
        return ShellDockModel::Control::ToolsButton;
    case DockLook::Control::toolsMenu:
        return ShellDockModel::Control::ToolsMenu;
    case DockLook::Control::face:
        break;
    }
    // The still face leaves the switch to arrive here, which gives every path a return value.
    return ShellDockModel::Control::Face;
}

}  // namespace

// The look is computed from the default inputs; this relies on inputs_ being declared before
// look_, since members are initialised in declaration order.
ShellDockModel::ShellDockModel(QObject* parent) : QObject(parent), look_(DockLook::of(inputs_)) {}

void ShellDockModel::setState(ShellState* state) {
    if (state_ == state) {
        return;
    }
    // The old connection must go before state_ changes: its handler reads state_, which would be
    // null after setState(nullptr).
    disconnect(layoutFollow_);
    state_ = state;
    if (state) {
        layoutFollow_ = connect(state, &ShellState::layoutChanged, this, [this] { setLayout(state_->layout()); });
        // The signal reports only later changes, so the current layout is taken over at once.
        setLayout(state->layout());
    }
    emit stateChanged();
}

void ShellDockModel::setLayout(const ShellLayout& layout) {
    inputs_.layout = layout;
    refresh();
}

void ShellDockModel::setSelected(ShellRoute route) {
    inputs_.selected = route;
    refresh();
}

void ShellDockModel::setBadges(const QHash<ShellRoute, int>& badges) {
    inputs_.badges = badges;
    refresh();
}

void ShellDockModel::setToggleTools(std::function<void()> toggle) {
    toggleTools_ = std::move(toggle);
    // The look learns only whether a toggle exists, so replacing one callback with another leaves
    // this input unchanged.
    inputs_.hasToolsToggle = bool(toggleTools_);
    refresh();
}

void ShellDockModel::setToolsOpen(bool open) {
    inputs_.toolsOpen = open;
    refresh();
}

void ShellDockModel::setOpen(std::function<void(ShellRoute)> open) {
    // No refresh is needed, as the callback is not among the look's inputs.
    open_ = std::move(open);
}

void ShellDockModel::setStaticRender(bool still) {
    inputs_.isStaticRender = still;
    refresh();
}

void ShellDockModel::setReduceMotion(bool reduce) {
    if (reduceMotion_ != reduce) {
        reduceMotion_ = reduce;
        // Reduce motion is not part of the inputs, so refresh() would not notice it and the signal
        // is sent from here.
        emit changed();
    }
}

void ShellDockModel::refresh() {
    DockLook look = DockLook::of(inputs_);
    // Setting an input to the value it already has ends here, without making QML read its bindings
    // again.
    if (look != look_) {
        look_ = std::move(look);
        emit changed();
    }
}

// An entry's position in this list is the index choose() expects, so the order must stay that of
// look_.items.
QVariantList ShellDockModel::items() const {
    QVariantList list;
    for (const DockLook::Slot& slot : look_.items) {
        list << QVariantMap{{u"control"_s, int(dockControlOf(slot.control))},
                            {u"x"_s, slot.frame.x()},
                            {u"y"_s, slot.frame.y()},
                            {u"width"_s, slot.frame.width()},
                            {u"height"_s, slot.frame.height()},
                            {u"title"_s, slot.title},
                            {u"symbol"_s, slot.symbol},
                            {u"active"_s, slot.active},
                            {u"dot"_s, slot.dot},
                            {u"tooltip"_s, slot.tooltip},
                            {u"accessibleName"_s, slot.accessibleName},
                            {u"accessibleDescription"_s, slot.accessibleDescription},
                            {u"selected"_s, slot.selected}};
    }
    return list;
}

QVariantList ShellDockModel::menu() const {
    QVariantList list;
    for (const DockLook::MenuEntry& entry : look_.menu) {
        list << QVariantMap{{u"title"_s, entry.title}, {u"symbol"_s, entry.symbol}};
    }
    return list;
}

Motion ShellDockModel::motion() const {
    return reduceMotion_ ? Motion::none() : ShellMotion::curve();
}

QFont ShellDockModel::symbolFont() {
    return Fonts::font(13, QFont::DemiBold);
}

QFont ShellDockModel::titleFont() {
    return Fonts::font(11.5, QFont::DemiBold);
}

void ShellDockModel::choose(int slot) const {
    // The index comes from QML, so one outside the current look is ignored.
    if (slot < 0 || slot >= look_.items.size()) {
        return;
    }
    const DockLook::Slot& chosen = look_.items.at(slot);
    if (chosen.control == DockLook::Control::page && open_) {
        open_(chosen.route);
    } else if (chosen.control == DockLook::Control::toolsButton && toggleTools_) {
        toggleTools_();
    }
}

void ShellDockModel::chooseFromMenu(int entry) const {
    // The route is not in the map given to QML; it is looked up here by the entry's position in
    // menu().
    if (entry >= 0 && entry < look_.menu.size() && open_) {
        open_(look_.menu.at(entry).route);
    }
}
