// The icon dock's look from its inputs, one row per case: the slots with
// their frames, faces, texts and controls, the highlight, the More tools
// menu and the dock's width; then the model that hands the look to QML and
// the host's calls it makes.

#include "HelvaneUI/shell/DockLook.h"
#include "HelvaneUI/foundation/ButtonStyles.h"
#include "HelvaneUI/shell/ShellDockModel.h"
#include "HelvaneUI/shell/ShellState.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using R = ShellRoute;
using Control = DockLook::Control;

namespace {

// Fields other than the order and the hidden pages keep the defaults of ShellLayout.
ShellLayout layoutOf(QList<R> order, QSet<R> hidden = {}) {
    ShellLayout layout;
    layout.order = std::move(order);
    layout.hidden = std::move(hidden);
    return layout;
}

// Reduces the slots to their routes so that order and number are checked in one comparison. Qt's
// headers define slots as an empty macro unless its keywords are turned off, so it will not do as
// a variable's name.
QList<R> routesOf(const QList<DockLook::Slot>& dockSlots) {
    QList<R> routes;
    for (const DockLook::Slot& slot : dockSlots) {
        routes << slot.route;
    }
    return routes;
}

QList<R> routesOf(const QList<DockLook::MenuEntry>& entries) {
    QList<R> routes;
    for (const DockLook::MenuEntry& entry : entries) {
        routes << entry.route;
    }
    return routes;
}

// What one case expects of the More tools slot.
struct ToolsSlot {
    // The cases fill this struct by position, so a field added or moved here shifts the values in
    // every row of the table.
    Control control;
    // Empty unless the selected page has no slot of its own, when this slot shows that page's
    // title.
    QString title;
    // An ellipsis at rest and the page's own symbol when a page behind the slot is selected. With
    // a tools toggle it stays an ellipsis over such a page and becomes a cross while the tools are
    // open.
    QString symbol;
    // True when a page behind the slot is selected, and also while the toggled tools are open.
    bool active;
    bool dot;
    QString tooltip;
    QString accessibleName;
    // Carries the sum of the badges behind the slot, as in \"3 updates\" for 2 and 1. With a tools
    // toggle it is the title of the selected page behind it, or empty, even when the dot is lit.
    QString accessibleDescription;
};

struct DockCase {
    const char* name;
    DockLook::Inputs inputs;
    QList<R> dockSlots;
    QList<R> menu;
    double width;
    // The wide slot and its title.
    R active;
    // For a page behind More tools this is the page's title, though the wide slot's route is
    // Customize.
    QString activeTitle;
    ToolsSlot tools;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DockCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const DockCase& dockCase, std::ostream* out) {
    *out << dockCase.name;
}

// The arguments follow the field order of DockLook::Inputs, which the braces fill by position. The
// last three are plain bools, so a swap would compile unnoticed.
DockLook::Inputs inputs(ShellLayout layout, R selected, QHash<R, int> badges = {}, bool toggle = false,
                        bool open = false, bool still = false) {
    return {std::move(layout), selected, std::move(badges), toggle, open, still};
}

// The first five pages of the order get a slot each, and the last slot is the tools slot, which
// goes by the route Customize. The table below copies these lists while this file's globals are
// initialised in order, so they must stay above it.
const QList<R> defaultSlots{R::home, R::chat, R::projects, R::files, R::activity, R::customize};
// The nine pages left over, in the layout's order, and then Customize, which closes the menu in
// every case.
const QList<R> defaultMenu{R::connections, R::map,   R::results,  R::history, R::browser,
                           R::todo,        R::usage, R::calendar, R::widgets, R::customize};
// The tools slot of a live dock with no toggle, when no page behind it is selected or has a badge.
const ToolsSlot plainMenu{Control::toolsMenu, {}, u"ellipsis"_s, false, false, u"More tools"_s, u"More tools"_s, {}};

// Each width is 6 at either end, one slot of 102, and 33 for each other slot, which is 29 and a
// gap of 4. Six slots give 6 + 102 + 5 * 33 + 6 = 279, four give 213 and two give 147. Home leads
// the dock wherever the order puts it, even when the order leaves it out, so with Home sixth it is
// Connections that goes to the menu. A page named twice gets one slot.
const DockCase dockCases[] = {
    {"the default layout", inputs(ShellLayout(), R::home), defaultSlots, defaultMenu, 279, R::home, u"Home"_s,
     plainMenu},
    {"a Results badge lights the More tools dot",
     inputs(ShellLayout(), R::chat, {{R::results, 3}}),
     defaultSlots,
     defaultMenu,
     279,
     R::chat,
     u"Chat"_s,
     {Control::toolsMenu, {}, u"ellipsis"_s, false, true, u"More tools"_s, u"More tools"_s, u"3 updates"_s}},
    {"badges behind More tools add up",
     inputs(ShellLayout(), R::home, {{R::results, 2}, {R::todo, 1}}),
     defaultSlots,
     defaultMenu,
     279,
     R::home,
     u"Home"_s,
     {Control::toolsMenu, {}, u"ellipsis"_s, false, true, u"More tools"_s, u"More tools"_s, u"3 updates"_s}},
    {"only Home",
     inputs(layoutOf({R::home}), R::home),
     {R::home, R::customize},
     {R::customize},
     147,
     R::home,
     u"Home"_s,
     plainMenu},
    {"every other page hidden",
     inputs(layoutOf({R::chat, R::files}, {R::chat, R::files}), R::home),
     {R::home, R::customize},
     {R::customize},
     147,
     R::home,
     u"Home"_s,
     plainMenu},
    {"Home sixth",
     inputs(layoutOf({R::chat, R::projects, R::files, R::activity, R::connections, R::home}), R::home),
     {R::home, R::chat, R::projects, R::files, R::activity, R::customize},
     {R::connections, R::customize},
     279,
     R::home,
     u"Home"_s,
     plainMenu},
    {"a page named twice",
     inputs(layoutOf({R::home, R::chat, R::chat, R::files}), R::files),
     {R::home, R::chat, R::files, R::customize},
     {R::customize},
     213,
     R::files,
     u"Files"_s,
     plainMenu},
    {"the selected page behind More tools",
     inputs(ShellLayout(), R::results),
     defaultSlots,
     defaultMenu,
     279,
     R::customize,
     u"Results"_s,
     {Control::toolsMenu, u"Results"_s, u"doc.text"_s, true, false, u"More tools"_s, u"Results, more tools"_s, {}}},
    {"the Customize page itself",
     inputs(ShellLayout(), R::customize),
     defaultSlots,
     defaultMenu,
     279,
     R::customize,
     u"Customize"_s,
     {Control::toolsMenu,
      u"Customize"_s,
      u"square.grid.2x2"_s,
      true,
      false,
      u"More tools"_s,
      u"Customize, more tools"_s,
      {}}},
    {"a still picture of a page behind More tools",
     inputs(ShellLayout(), R::usage, {}, false, false, true),
     defaultSlots,
     defaultMenu,
     279,
     R::customize,
     u"Usage"_s,
     {Control::face, u"Usage"_s, u"chart.bar"_s, true, false, {}, {}, {}}},
    {"a still picture",
     inputs(ShellLayout(), R::home, {{R::usage, 1}}, false, false, true),
     defaultSlots,
     defaultMenu,
     279,
     R::home,
     u"Home"_s,
     {Control::face, {}, u"ellipsis"_s, false, true, {}, {}, u"1 updates"_s}},
    {"a tools toggle, closed",
     inputs(ShellLayout(), R::chat, {{R::results, 1}}, true),
     defaultSlots,
     defaultMenu,
     279,
     R::chat,
     u"Chat"_s,
     {Control::toolsButton, {}, u"ellipsis"_s, false, true, u"More tools"_s, u"More tools"_s, {}}},
    {"a tools toggle, open",
     inputs(ShellLayout(), R::chat, {}, true, true),
     defaultSlots,
     defaultMenu,
     279,
     R::chat,
     u"Chat"_s,
     {Control::toolsButton, {}, u"xmark"_s, true, false, u"Close tools"_s, u"Close tools"_s, {}}},
    {"a tools toggle over a page behind it",
     inputs(ShellLayout(), R::map, {}, true, false, true),
     defaultSlots,
     defaultMenu,
     279,
     R::customize,
     u"Mind map"_s,
     {Control::toolsButton, u"Mind map"_s, u"ellipsis"_s, true, false, u"More tools"_s, u"More tools"_s,
      u"Mind map"_s}},
};

class DockCases : public ::testing::TestWithParam<DockCase> {};

}  // namespace

TEST_P(DockCases, SlotsFacesAndMenu) {
    const DockCase& expected = GetParam();
    const DockLook look = DockLook::of(expected.inputs);
    EXPECT_EQ(routesOf(look.items), expected.dockSlots);
    EXPECT_EQ(routesOf(look.menu), expected.menu);
    EXPECT_EQ(look.width, expected.width);
    EXPECT_EQ(look.height, 40);
    // The selected page when it has a slot, otherwise Customize, which stands for the tools slot.
    EXPECT_EQ(look.activeRoute, expected.active);

    // Every slot 32 high at y 4, 4 apart from 6 in; only the active one 102
    // wide, under the highlight.
    double x = 6;
    for (const DockLook::Slot& slot : look.items) {
        SCOPED_TRACE(shellroute::rawValue(slot.route).toStdString());
        const bool wide = slot.route == expected.active;
        EXPECT_EQ(slot.frame, QRectF(x, 4, wide ? 102 : 29, 32));
        // Advances by the width the slot really has, so one wrong width is reported at its own
        // slot and in the total, not again at each slot after it.
        x += slot.frame.width() + 4;
        if (wide) {
            EXPECT_EQ(look.highlight, slot.frame);
            EXPECT_EQ(slot.title, expected.activeTitle);
        }
        // The tools slot follows rules of its own and is compared with the case's ToolsSlot after
        // the loop. Its frame, and its title when it is the wide one, are already checked above.
        if (slot.route == R::customize) {
            continue;
        }
        const bool selected = slot.route == expected.inputs.selected;
        // Page slots keep their control, tooltip and accessible name in a still picture too. Of
        // the slots, only the tools slot changes to a bare face there.
        EXPECT_EQ(slot.control, Control::page);
        EXPECT_EQ(slot.symbol, shellroute::symbol(slot.route));
        // A narrow slot has no title, only its symbol, so its name has to come from the tooltip
        // and the accessible name.
        EXPECT_EQ(slot.title, selected ? shellroute::title(slot.route) : QString());
        EXPECT_EQ(slot.active, selected);
        EXPECT_EQ(slot.selected, selected);
        EXPECT_EQ(slot.tooltip, shellroute::title(slot.route));
        EXPECT_EQ(slot.accessibleName, shellroute::title(slot.route));
    }
    // The loop leaves x one gap past the last slot, so 4 comes off before the closing 6 is added.
    EXPECT_EQ(x - 4 + 6, expected.width);

    const DockLook::Slot& tools = look.items.last();
    EXPECT_EQ(tools.control, expected.tools.control);
    EXPECT_EQ(tools.title, expected.tools.title);
    EXPECT_EQ(tools.symbol, expected.tools.symbol);
    EXPECT_EQ(tools.active, expected.tools.active);
    EXPECT_EQ(tools.dot, expected.tools.dot);
    EXPECT_EQ(tools.tooltip, expected.tools.tooltip);
    EXPECT_EQ(tools.accessibleName, expected.tools.accessibleName);
    EXPECT_EQ(tools.accessibleDescription, expected.tools.accessibleDescription);
    // Active and selected differ here: the slot can be drawn active for a page behind it, yet it
    // is never the selected page itself, not even when Customize is selected.
    EXPECT_FALSE(tools.selected);

    for (const DockLook::MenuEntry& entry : look.menu) {
        EXPECT_EQ(entry.title, shellroute::title(entry.route));
        EXPECT_EQ(entry.symbol, shellroute::symbol(entry.route));
    }
}

// No name generator is given, so the cases run under their index. The names in the table contain
// spaces, which GoogleTest does not accept in a test's name.
INSTANTIATE_TEST_SUITE_P(DockLook, DockCases, ::testing::ValuesIn(dockCases));

TEST(DockLook, BadgesOfZeroAndBelowShowNothing) {
    for (int count : {0, -1}) {
        SCOPED_TRACE(count);
        // Chat has a slot of its own and Results sits behind More tools, so one look covers both
        // places where a badge can show.
        const DockLook look = DockLook::of(inputs(ShellLayout(), R::home, {{R::chat, count}, {R::results, count}}));
        EXPECT_FALSE(look.items.at(1).dot);
        EXPECT_EQ(look.items.at(1).accessibleDescription, QString());
        EXPECT_FALSE(look.items.last().dot);
        EXPECT_EQ(look.items.last().accessibleDescription, QString());
    }
    const DockLook lit = DockLook::of(inputs(ShellLayout(), R::home, {{R::chat, 2}}));
    EXPECT_TRUE(lit.items.at(1).dot);
    EXPECT_EQ(lit.items.at(1).accessibleDescription, u"2 updates"_s);
    EXPECT_FALSE(lit.items.last().dot) << "a page with a slot of its own lights only its own dot";
}

TEST(DockLook, RetiredPagesLeaveTheDockAndTheMenu) {
    ShellLayout::retired() = {R::chat, R::widgets};
    const DockLook look = DockLook::of(inputs(ShellLayout(), R::home));
    // Cleared as soon as the look is built and before any check, because the list is static and
    // this test has no fixture to tidy up after it.
    ShellLayout::retired().clear();
    // With Chat gone, Connections moves up from the menu into the fifth page slot, so the dock
    // keeps its six slots and the menu loses two entries.
    EXPECT_EQ(routesOf(look.items),
              (QList<R>{R::home, R::projects, R::files, R::activity, R::connections, R::customize}));
    EXPECT_EQ(routesOf(look.menu),
              (QList<R>{R::map, R::results, R::history, R::browser, R::todo, R::usage, R::calendar, R::customize}));
}

TEST(ShellDockModel, FollowsTheStateAndTellsOnlyRealChanges) {
    ShellState state(ShellLayout(), {}, {});
    ShellDockModel model;
    QSignalSpy changed(&model, &ShellDockModel::changed);
    // A model without a state already shows the default layout with Home selected, so giving it
    // that same layout, and then selecting Home, changes nothing it would have to announce.
    model.setState(&state);
    EXPECT_EQ(changed.size(), 0) << "the default layout looks as before";
    model.setSelected(R::home);
    EXPECT_EQ(changed.size(), 0);

    // The model hears of the edit from the state, with no call made on the model itself.
    state.editLayout([](ShellLayout& layout) { layout.hidden.insert(R::files); });
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(model.items().size(), 6);
    // Files had this slot. Activity closes up into it, and Connections fills the fifth from the
    // menu.
    EXPECT_EQ(model.items().at(3).toMap().value(u"symbol"_s), u"waveform.path.ecg"_s);

    model.setSelected(R::todo);
    EXPECT_EQ(changed.size(), 2);
    const QVariantMap tools = model.items().last().toMap();
    EXPECT_EQ(tools.value(u"control"_s).toInt(), int(ShellDockModel::Control::ToolsMenu));
    EXPECT_EQ(tools.value(u"title"_s), u"Quick To-Do"_s);
    EXPECT_EQ(tools.value(u"width"_s).toDouble(), 102);
    // To-Do sits behind More tools, so the sixth slot is the wide one. It starts after five narrow
    // slots of 29 and their gaps of 4, at 6 + 165 = 171.
    EXPECT_EQ(model.highlight(), QRectF(6 + 5 * 33, 4, 102, 32));

    model.setReduceMotion(true);
    EXPECT_FALSE(model.motion().animated);
    model.setReduceMotion(false);
    EXPECT_TRUE(model.motion().animated);
    EXPECT_EQ(model.motion().durationMs, 340);
}

TEST(ShellDockModel, PressesAskTheHostOnceEach) {
    ShellDockModel model;
    QList<R> opened;
    int toggles = 0;
    model.setOpen([&](R route) { opened << route; });
    // Six slots are pressed but five pages open: without a tools toggle the last press asks
    // nothing of the host.
    for (int slot = 0; slot < model.items().size(); ++slot) {
        model.choose(slot);
    }
    EXPECT_EQ(opened, (QList<R>{R::home, R::chat, R::projects, R::files, R::activity}))
        << "the menu slot opens its menu, not a page";
    opened.clear();
    // Customize is reached from here, as the last entry of the menu, and not from the slot that
    // bears its route.
    for (int entry = 0; entry < model.menu().size(); ++entry) {
        model.chooseFromMenu(entry);
    }
    EXPECT_EQ(opened, defaultMenu);
    opened.clear();
    // An index outside the slots or the menu is ignored, so a late press after the lists have
    // shrunk cannot open a wrong page.
    model.choose(-1);
    model.choose(99);
    model.chooseFromMenu(99);
    EXPECT_TRUE(opened.isEmpty());

    // Setting this callback is what turns the last slot from a menu into a button, and pressing it
    // then calls the host instead of opening a page.
    model.setToggleTools([&] { ++toggles; });
    model.choose(5);
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(opened.isEmpty());
    // An empty callback undoes that: the press no longer reaches the host and the slot's control
    // is the menu again.
    model.setToggleTools({});
    model.choose(5);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(model.items().last().toMap().value(u"control"_s).toInt(), int(ShellDockModel::Control::ToolsMenu));
}

TEST(DockFeedback, PressedOverHoveredOverClearEasedUnlessMotionIsReduced) {
    const struct {
        bool pressed;
        bool hovered;
        // The opacity of the white laid over the slot. Pressed wins over hovered, so the two
        // together give 0.15 and not the sum of both.
        double tint;
    } states[] = {{false, false, 0}, {false, true, 0.07}, {true, false, 0.15}, {true, true, 0.15}};
    for (const auto& state : states) {
        for (const bool reduce : {false, true}) {
            ButtonStyles::State asked;
            asked.pressed = state.pressed;
            asked.hovered = state.hovered;
            asked.reduceMotion = reduce;
            const ButtonLook look = ButtonStyles::look(ButtonKinds::Style::DockFeedback, asked, Palette::dark());
            EXPECT_EQ(look.background, ButtonKinds::Background::Solid);
            EXPECT_EQ(look.radius, -1) << "a capsule";
            // rgb() leaves the alpha out, so the colour is compared here and the opacity on its
            // own below. Even the clear state must be white with no opacity, not some other
            // transparent colour.
            EXPECT_EQ(look.fill.rgb(), QColor(Qt::white).rgb());
            // The tolerance covers an alpha rounded to eight bits: 0.15 becomes 38 / 255, about
            // 0.149. Half a step of 1 / 255 is just under 0.002.
            EXPECT_NEAR(look.fill.alphaF(), state.tint, 0.002);
            EXPECT_EQ(look.scale, 1);
            EXPECT_EQ(look.hoverMotion.animated, !reduce);
            EXPECT_EQ(look.pressMotion.animated, !reduce);
            // Duration and easing are compared only while the motion runs. With motion reduced,
            // the flag alone is required.
            if (!reduce) {
                EXPECT_EQ(look.hoverMotion.durationMs, 120);
                EXPECT_EQ(look.hoverMotion.easing.type(), QEasingCurve::OutCubic);
            }
        }
    }
}
