/*
 * Talks to the X server directly through xcb, for window properties, shapes and questions that
 * concern the whole desktop. The setters queue their requests and flush them without checking
 * whether the server accepted them; the questions wait for replies and answer false when there is
 * no connection or no reply. Lengths come in logical pixels with the caller's device pixel ratio
 * and are turned into native ones here. The window type hints and stacking are left to the window
 * manager, which acts on the properties written.
 */
#include "Platform/app/X11Desktop.h"

#include "Platform/app/XcbRequests.h"

#include <QRegion>
#include <QTransform>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace platform {
namespace {

using xcb::atom;
using xcb::connection;
using xcb::own;
using xcb::rootWindow;

// X positions are signed 16-bit numbers and sizes unsigned ones; the casts do not check, so the
// scaled value must fit. At a ratio of 1.5, a logical 101 becomes 152.
int16_t native(int logical, qreal ratio) {
    return static_cast<int16_t>(qRound(logical * ratio));
}

uint16_t nativeSize(int logical, qreal ratio) {
    return static_cast<uint16_t>(qRound(logical * ratio));
}

}  // namespace

bool X11Desktop::available() {
    return connection() != nullptr;
}

// Writes the properties themselves, which a window manager takes as the wish for a window not yet
// mapped; for a mapped one the convention asks for a message to the root window instead.
void X11Desktop::setPanelHints(WId window, bool above) {
    xcb_connection_t* c = connection();
    if (!c) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window);
    std::vector<xcb_atom_t> states{atom(c, "_NET_WM_STATE_STICKY"), atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                   atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    if (above) {
        states.push_back(atom(c, "_NET_WM_STATE_ABOVE"));
    }
    // Replaces the whole list, so a state set earlier and not named here is gone, "above" included
    // when it is not asked for.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    // Every workspace.
    const uint32_t allDesktops = 0xFFFFFFFF;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1,
                        &allDesktops);
    xcb_flush(c);
}

void X11Desktop::setEveryWorkspace(WId window) {
    xcb_connection_t* c = connection();
    if (!c) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window);
    const xcb_atom_t sticky = atom(c, "_NET_WM_STATE_STICKY");
    // The list becomes this one state: called after setPanelHints(), it would drop the taskbar and
    // pager states set there.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &sticky);
    const uint32_t allDesktops = 0xFFFFFFFF;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1,
                        &allDesktops);
    xcb_flush(c);
}

void X11Desktop::setTopStrut(WId window, const QRect& strip, qreal devicePixelRatio) {
    xcb_connection_t* c = connection();
    if (!c) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window);
    const xcb_atom_t partial = atom(c, "_NET_WM_STRUT_PARTIAL");
    const xcb_atom_t whole = atom(c, "_NET_WM_STRUT");
    // Both forms go together; one left behind would still reserve the edge for a window manager
    // that reads it.
    if (strip.isEmpty()) {
        xcb_delete_property(c, id, partial);
        xcb_delete_property(c, id, whole);
        xcb_flush(c);
        return;
    }
    // The top edge's reservation is measured from the root window's top, and
    // spans the strip's columns, the last one included.
    const auto top = static_cast<uint32_t>(std::max(0, qRound((strip.y() + strip.height()) * devicePixelRatio)));
    const auto first = static_cast<uint32_t>(std::max(0, qRound(strip.x() * devicePixelRatio)));
    // The right edge is scaled as a whole and then stepped back one column, since the span
    // includes its last: x 100 and width 200 at a ratio of 1.5 give columns 150 to 449.
    const auto last = static_cast<uint32_t>(std::max(0, qRound((strip.x() + strip.width()) * devicePixelRatio) - 1));
    // left, right, top, bottom; the left, right, top and bottom edges' spans.
    const uint32_t partialValues[12] = {0, 0, top, 0, 0, 0, 0, 0, first, last, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, partial, XCB_ATOM_CARDINAL, 32, 12, partialValues);
    // The older form, for a window manager that reads only the whole edge.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, whole, XCB_ATOM_CARDINAL, 32, 4, partialValues);
    xcb_flush(c);
}

void X11Desktop::setTransientFor(WId window, WId parent) {
    xcb_connection_t* c = connection();
    if (!c) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window);
    // No parent removes the property, so the window is no longer tied to the one it was over.
    if (parent == 0) {
        xcb_delete_property(c, id, XCB_ATOM_WM_TRANSIENT_FOR);
    } else {
        const auto over = static_cast<xcb_window_t>(parent);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &over);
    }
    xcb_flush(c);
}

// Only the given parts take the pointer; elsewhere it reaches what lies below. An empty list sets
// an empty shape, so the window takes no pointer input at all.
void X11Desktop::setInputShape(WId window, const QList<QRect>& parts, qreal devicePixelRatio) {
    xcb_connection_t* c = connection();
    if (!c || !xcb_get_extension_data(c, &xcb_shape_id)->present) {
        return;
    }
    std::vector<xcb_rectangle_t> rectangles;
    rectangles.reserve(static_cast<std::size_t>(parts.size()));
    for (const QRect& part : parts) {
        rectangles.push_back({native(part.x(), devicePixelRatio), native(part.y(), devicePixelRatio),
                              nativeSize(part.width(), devicePixelRatio), nativeSize(part.height(), devicePixelRatio)});
    }
    // The parts come in the caller's order, so no sorting is promised to the server.
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                         static_cast<xcb_window_t>(window), 0, 0, static_cast<uint32_t>(rectangles.size()),
                         rectangles.data());
    xcb_flush(c);
}

// A compositing manager owns a selection named after its screen's number, so an owner means one is
// running. The number is found by counting the server's screens up to the one with our root: the
// first gives "_NET_WM_CM_S0".
bool X11Desktop::compositing() {
    xcb_connection_t* c = connection();
    if (!c) {
        return false;
    }
    int screen = 0;
    const xcb_window_t root = rootWindow(c);
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem > 0; xcb_screen_next(&it), ++screen) {
        if (it.data->root == root) {
            break;
        }
    }
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    const auto reply =
        own(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom(c, name.constData())), nullptr));
    return reply && reply->owner != XCB_NONE;
}

void X11Desktop::setBoundingShape(WId window, const std::optional<QPolygonF>& drawn, qreal devicePixelRatio) {
    xcb_connection_t* c = connection();
    if (!c || !xcb_get_extension_data(c, &xcb_shape_id)->present) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window);
    if (!drawn) {
        // A shape of no mask puts back the default one, the window's full rectangle.
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, id, 0, 0, XCB_NONE);
        xcb_flush(c);
        return;
    }
    const QTransform toNative = QTransform::fromScale(devicePixelRatio, devicePixelRatio);
    // The corners are scaled before they are rounded to whole pixels, so the outline is rounded
    // once, in native pixels. With the winding rule, parts where the outline overlaps itself in
    // the same direction stay filled.
    const QRegion region(toNative.map(*drawn).toPolygon(), Qt::WindingFill);
    std::vector<xcb_rectangle_t> rectangles;
    rectangles.reserve(static_cast<std::size_t>(region.rectCount()));
    for (const QRect& part : region) {
        rectangles.push_back({static_cast<int16_t>(part.x()), static_cast<int16_t>(part.y()),
                              static_cast<uint16_t>(part.width()), static_cast<uint16_t>(part.height())});
    }
    // QRegion keeps its rectangles in bands sorted by y and then x, which is the order promised
    // here; rectangles from another source would need the unsorted order.
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED, id, 0, 0,
                         static_cast<uint32_t>(rectangles.size()), rectangles.data());
    xcb_flush(c);
}

// Asks the server, so a button pressed over another program's window counts too, which Qt's own
// events would not tell.
bool X11Desktop::mouseButtonDown() {
    xcb_connection_t* c = connection();
    if (!c) {
        return false;
    }
    const auto reply = own(xcb_query_pointer_reply(c, xcb_query_pointer(c, rootWindow(c)), nullptr));
    // Left, middle and right only; the wheel's steps are buttons 4 and 5 and do not count.
    constexpr uint16_t buttons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3;
    return reply && (reply->mask & buttons) != 0;
}

// Menus are override-redirect windows, which the window manager does not put in a frame, so they
// are direct children of the root and one tree query finds them. The area is in the root's
// coordinates, before scaling.
bool X11Desktop::popupMenuOver(const QRect& area, qreal devicePixelRatio) {
    xcb_connection_t* c = connection();
    if (!c) {
        return false;
    }
    const auto tree = own(xcb_query_tree_reply(c, xcb_query_tree(c, rootWindow(c)), nullptr));
    if (!tree) {
        return false;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    const xcb_atom_t typeAtom = atom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t popupMenu = atom(c, "_NET_WM_WINDOW_TYPE_POPUP_MENU");
    const xcb_atom_t dropdownMenu = atom(c, "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU");
    struct Asked {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_property_cookie_t type;
        xcb_get_geometry_cookie_t geometry;
    };
    // All questions first, then the answers: one round trip for the lot.
    std::vector<Asked> asked;
    asked.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        asked.push_back({xcb_get_window_attributes(c, children[i]),
                         xcb_get_property(c, 0, children[i], typeAtom, XCB_ATOM_ATOM, 0, 16),
                         xcb_get_geometry(c, children[i])});
    }
    const QRect nativeArea(native(area.x(), devicePixelRatio), native(area.y(), devicePixelRatio),
                           nativeSize(area.width(), devicePixelRatio), nativeSize(area.height(), devicePixelRatio));
    bool found = false;
    // The loop runs to the end even after a match: each request sent has a reply to collect, which
    // would otherwise stay queued in the connection.
    for (const Asked& question : asked) {
        const auto attributes = own(xcb_get_window_attributes_reply(c, question.attributes, nullptr));
        const auto type = own(xcb_get_property_reply(c, question.type, nullptr));
        const auto geometry = own(xcb_get_geometry_reply(c, question.geometry, nullptr));
        // A window that closed after the tree was read gives null replies and is passed over.
        // Unmapped windows, and those without a type in 32-bit items, are no open menu.
        if (found || !attributes || !type || !geometry || !attributes->override_redirect ||
            attributes->map_state != XCB_MAP_STATE_VIEWABLE || type->format != 32) {
            continue;
        }
        const auto* types = static_cast<const xcb_atom_t*>(xcb_get_property_value(type.get()));
        // The length is in bytes and an atom takes 4, so 8 bytes are two types. A window may list
        // several, and one menu type among them is enough.
        const int typeCount = xcb_get_property_value_length(type.get()) / 4;
        bool menu = false;
        for (int i = 0; i < typeCount; ++i) {
            menu = menu || types[i] == popupMenu || types[i] == dropdownMenu;
        }
        // The position is relative to the parent, here the root, so it compares directly with the
        // native area.
        const QRect bounds(geometry->x, geometry->y, geometry->width, geometry->height);
        found = menu && bounds.intersects(nativeArea);
    }
    return found;
}

}  // namespace platform
