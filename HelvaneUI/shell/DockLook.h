#pragma once

#include "HelvaneUI/foundation/ShellLayout.h"
#include "HelvaneUI/foundation/ShellRoute.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>

// Everything the icon dock draws, worked out from its inputs: the slots of
// `ShellDockMetrics` with their faces, texts and frames, the highlight
// behind the page on screen, and the More tools slot in the form its host
// allows (a tools button, a menu of the other pages, or a still face).
struct DockLook {
    // How a slot reacts to a press.
    enum class Control {
        // Opens its page.
        page,
        // Calls the host's tools toggle.
        toolsButton,
        // Opens the menu of the pages behind More tools.
        toolsMenu,
        // No control: the face alone, in a still picture.
        face,
    };

    struct Slot {
        ShellRoute route = ShellRoute::home;
        Control control = Control::page;
        QRectF frame;
        // Empty when the slot shows its symbol alone.
        QString title;
        QString symbol;
        bool active = false;
        // A page with news: the small dot in the corner.
        bool dot = false;
        // Empty when the slot has no tooltip of its own.
        QString tooltip;
        QString accessibleName;
        // The face's value ("3 updates"), or the page the More tools slot
        // stands for.
        QString accessibleDescription;
        // The selected trait of the page on screen.
        bool selected = false;
        bool operator==(const Slot&) const = default;
    };

    // One page behind More tools, as its menu lists it.
    struct MenuEntry {
        ShellRoute route = ShellRoute::home;
        QString title;
        QString symbol;
        bool operator==(const MenuEntry&) const = default;
    };

    // What the host hands the dock.
    struct Inputs {
        ShellLayout layout;
        ShellRoute selected = ShellRoute::home;
        QHash<ShellRoute, int> badges;
        bool hasToolsToggle = false;
        bool toolsOpen = false;
        bool isStaticRender = false;
    };

    double width = 0;
    double height = 0;
    // The page drawn wide: the selected page, or More tools for a page
    // behind it.
    ShellRoute activeRoute = ShellRoute::home;
    QRectF highlight;
    QList<Slot> items;
    QList<MenuEntry> menu;

    static DockLook of(const Inputs& inputs);

    // The face's value for a badge count: "3 updates", empty below one.
    static QString updatesText(int count);

    // Fixed colours of the dock: its black body and faint rim, the
    // highlight's fill and rim, an active slot's symbol and the news dot.
    static QColor bodyFill();
    static QColor bodyStroke();
    static QColor highlightFill();
    static QColor highlightStroke();
    static QColor activeSymbol();
    static QColor dotFill();

    bool operator==(const DockLook&) const = default;
};
