#include "Desktop.h"

#include "Platform/app/XcbRequests.h"
#include "support/EventLoop.h"

#include <QEvent>
#include <QFile>
#include <QProcessEnvironment>
#include <QWindow>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>

namespace walk {
namespace {

using platform::xcb::own;

std::optional<xcb_window_t> windowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    const auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
        return std::nullopt;
    }
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

QString titleOf(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply = own(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, platform::xcb::atom(connection, "_NET_WM_NAME"),
                                                platform::xcb::atom(connection, "UTF8_STRING"), 0, 256),
                               nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) <= 0) {
        return {};
    }
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

}  // namespace

Desktop::Desktop() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
        return;
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

Desktop::~Desktop() {
    stopWindowManager();
    if (connection_) {
        xcb_disconnect(connection_);
    }
}

QString Desktop::startWindowManager() {
    if (!connection_) {
        return QStringLiteral("no X server answers on DISPLAY");
    }
    windowManager_.setProgram(QStringLiteral("openbox"));
    windowManager_.setArguments({QStringLiteral("--sm-disable")});
    windowManager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager_.start();
    if (!windowManager_.waitForStarted()) {
        return QStringLiteral("openbox did not start: ") + windowManager_.errorString();
    }
    // A window manager that manages the screen names its check window on the
    // root window, and the check window names it back.
    const xcb_atom_t check = platform::xcb::atom(connection_, "_NET_SUPPORTING_WM_CHECK");
    const bool managing = testsupport::runUntil([&] {
        const auto window = windowProperty(connection_, root_, check);
        return window && windowProperty(connection_, *window, check) == window;
    });
    if (!managing) {
        return QStringLiteral("openbox never took the screen");
    }
    return windowsGetMapped() ? QString() : QStringLiteral("openbox never showed a window");
}

// openbox's handler of SIGTERM only notes the signal, and its main loop
// reads the note as it wakes: a signal that comes after the loop looked at
// its sources and before it waits on the X connection is seen only with
// the next X event, which at a test's end may never come. A property change
// on the root window, which openbox watches, wakes it.
void Desktop::stopWindowManager() {
    if (windowManager_.state() == QProcess::NotRunning) {
        return;
    }
    resumeWindowManager();
    windowManager_.terminate();
    const xcb_atom_t wake = platform::xcb::atom(connection_, "TAVRO_TEST_WAKE");
    for (int nudge = 0; nudge < 5 && windowManager_.state() != QProcess::NotRunning; ++nudge) {
        const uint32_t value = static_cast<uint32_t>(nudge);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, wake, XCB_ATOM_CARDINAL, 32, 1, &value);
        xcb_flush(connection_);
        windowManager_.waitForFinished(2000);
    }
    xcb_delete_property(connection_, root_, wake);
    xcb_flush(connection_);
    if (windowManager_.state() != QProcess::NotRunning) {
        qWarning("openbox did not stop on SIGTERM in 10 s; killed");
        windowManager_.kill();
        windowManager_.waitForFinished();
    }
}

bool Desktop::pauseWindowManager() {
    return windowManager_.state() == QProcess::Running && ::kill(windowManager_.processId(), SIGSTOP) == 0;
}

bool Desktop::resumeWindowManager() {
    return windowManager_.state() == QProcess::Running && ::kill(windowManager_.processId(), SIGCONT) == 0;
}

// openbox names its check window before it has finished starting, and a
// window asked to map in that moment can stay unmapped for good: a window of
// our own, asked again while it is not shown, tells when openbox has begun
// to show the windows it is asked to.
bool Desktop::windowsGetMapped() const {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const xcb_window_t probe = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, 0, nullptr);
    const auto mapped = [&] { return viewable(probe); };
    bool shown = false;
    for (int ask = 0; ask < 20 && !shown; ++ask) {
        xcb_map_window(connection_, probe);
        xcb_flush(connection_);
        shown = testsupport::runUntil(mapped, std::chrono::seconds(1));
    }
    xcb_destroy_window(connection_, probe);
    xcb_flush(connection_);
    return shown;
}

QImage Desktop::picture() const {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    auto reply = own(xcb_get_image_reply(connection_,
                                         xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0, 0,
                                                       screen->width_in_pixels, screen->height_in_pixels, ~0u),
                                         nullptr));
    if (!reply) {
        return {};
    }
    // A 24-bit screen keeps each pixel in 32 bits, blue first. The picture
    // keeps the reply as its pixels, which it frees, rather than a copy: the
    // walks look at the whole screen many times a second.
    xcb_get_image_reply_t* pixels = reply.release();
    return QImage(xcb_get_image_data(pixels), screen->width_in_pixels, screen->height_in_pixels, QImage::Format_RGB32,
                  &std::free, pixels);
}

QRect Desktop::screen() const {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    return QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
}

void Desktop::run(const QStringList& arguments) const {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished();
}

void Desktop::scroll(QPoint at, bool down) const {
    run({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    // Buttons 4 and 5 are the wheel turned away from the user and towards.
    run({QStringLiteral("click"), down ? QStringLiteral("5") : QStringLiteral("4")});
}

void Desktop::pointAt(QPoint at) const {
    run({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    testsupport::runUntil([&] {
        const auto reply = own(xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr));
        return reply && reply->child != XCB_NONE;
    });
}

void Desktop::click(QPoint at) const {
    pointAt(at);
    run({QStringLiteral("click"), QStringLiteral("1")});
}

void Desktop::rightClick(QPoint at) const {
    pointAt(at);
    run({QStringLiteral("click"), QStringLiteral("3")});
}

void Desktop::press(QPoint at) const {
    pointAt(at);
    run({QStringLiteral("mousedown"), QStringLiteral("1")});
}

void Desktop::moveTo(QPoint at) const {
    run({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

void Desktop::release() const {
    run({QStringLiteral("mouseup"), QStringLiteral("1")});
}

void Desktop::type(const QString& text) const {
    run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), QStringLiteral("--"), text});
}

void Desktop::key(const QString& name) const {
    run({QStringLiteral("key"), name});
}

void Desktop::keyThenClick(const QString& name, QPoint at) const {
    run({QStringLiteral("key"), name, QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
         QStringLiteral("click"), QStringLiteral("1")});
}

void Desktop::keyDown(const QString& name) const {
    run({QStringLiteral("keydown"), name});
}

void Desktop::keyUp(const QString& name) const {
    run({QStringLiteral("keyup"), name});
}

bool Desktop::drag(QPoint from, QPoint to) const {
    press(from);
    const xcb_atom_t selection = platform::xcb::atom(connection_, "XdndSelection");
    const bool began = testsupport::runUntil([&] {
        const auto reply =
            own(xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, selection), nullptr));
        return reply && reply->owner != XCB_NONE;
    });
    // The pointer crosses to the target and comes to rest on it, at a
    // hand's pace, so the target has answered where the file would land
    // before the button is let go.
    QStringList moves;
    const QPoint path[] = {from + (to - from) / 2, to - QPoint(12, 0), to, to + QPoint(1, 1)};
    for (const QPoint& at : path) {
        moves << QStringLiteral("mousemove") << QString::number(at.x()) << QString::number(at.y())
              << QStringLiteral("sleep") << QStringLiteral("0.25");
    }
    moves << QStringLiteral("mouseup") << QStringLiteral("1");
    run(moves);
    return began;
}

QList<xcb_window_t> Desktop::managedWindows() const {
    const auto list = own(xcb_get_property_reply(connection_,
                                                 xcb_get_property(connection_, 0, root_,
                                                                  platform::xcb::atom(connection_, "_NET_CLIENT_LIST"),
                                                                  XCB_ATOM_WINDOW, 0, 1024),
                                                 nullptr));
    if (!list) {
        return {};
    }
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    return QList<xcb_window_t>(windows, windows + xcb_get_property_value_length(list.get()) / 4);
}

xcb_window_t Desktop::windowTitled(const QString& title) const {
    const QList<xcb_window_t> windows = managedWindows();
    const auto found = std::find_if(windows.cbegin(), windows.cend(),
                                    [&](xcb_window_t window) { return titleOf(connection_, window) == title; });
    return found == windows.cend() ? XCB_NONE : *found;
}

QList<QRect> Desktop::fadedWindows() const {
    const xcb_atom_t opacity = platform::xcb::atom(connection_, "_NET_WM_WINDOW_OPACITY");
    QList<QRect> faded;
    for (const xcb_window_t window : managedWindows()) {
        const auto reply = own(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, opacity, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
            continue;
        }
        // Fully opaque is the largest value a 32-bit cardinal holds.
        if (*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) < 0xffffffffu && viewable(window)) {
            faded.append(placeOf(window));
        }
    }
    return faded;
}

QRect Desktop::windowPlace(const QString& title) const {
    const xcb_window_t window = windowTitled(title);
    return window == XCB_NONE ? QRect() : placeOf(window);
}

QRect Desktop::placeOf(xcb_window_t window) const {
    const auto geometry = own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    const auto place = own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (geometry && place) {
        return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
    }
    return {};
}

bool Desktop::viewable(xcb_window_t window) const {
    const auto reply =
        own(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool Desktop::minimise(const QString& title) const {
    const xcb_window_t window = windowTitled(title);
    if (window == XCB_NONE) {
        return false;
    }
    run({QStringLiteral("windowminimize"), QString::number(window)});
    return testsupport::runUntil([&] { return !viewable(window); });
}

bool Desktop::restore(const QString& title) const {
    const xcb_window_t window = windowTitled(title);
    if (window == XCB_NONE) {
        return false;
    }
    run({QStringLiteral("windowactivate"), QString::number(window)});
    return testsupport::runUntil([&] { return viewable(window); });
}

bool Desktop::openOtherApp(const QString& title, QRect place) {
    const xcb_window_t window = xcb_generate_id(connection_);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const uint32_t values[] = {screen->white_pixel};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, static_cast<int16_t>(place.x()),
                      static_cast<int16_t>(place.y()), static_cast<uint16_t>(place.width()),
                      static_cast<uint16_t>(place.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL, values);
    const QByteArray name = title.toUtf8();
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, platform::xcb::atom(connection_, "_NET_WM_NAME"),
                        platform::xcb::atom(connection_, "UTF8_STRING"), 8, static_cast<uint32_t>(name.size()),
                        name.constData());
    xcb_map_window(connection_, window);
    xcb_flush(connection_);
    // Once the window manager has mapped it, it is made the active window.
    testsupport::runUntil([&] { return viewable(window); });
    // Where the window manager placed it by its own rule, it is moved to
    // where it was asked for.
    run({QStringLiteral("windowmove"), QString::number(window), QString::number(place.x()),
         QString::number(place.y())});
    run({QStringLiteral("windowactivate"), QString::number(window)});
    return testsupport::runUntil([&] { return activeTitle() == title; });
}

QString Desktop::activeTitle() const {
    const auto active = windowProperty(connection_, root_, platform::xcb::atom(connection_, "_NET_ACTIVE_WINDOW"));
    return active && *active != XCB_NONE ? titleOf(connection_, *active) : QString();
}

xcb_window_t Desktop::keyboardWindow() const {
    const auto focus = own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return focus ? focus->focus : XCB_NONE;
}

QString Desktop::keyboardTitle() const {
    xcb_window_t window = keyboardWindow();
    constexpr xcb_window_t pointerRoot = 1;
    while (window != XCB_NONE && window != pointerRoot && window != root_) {
        if (const QString title = titleOf(connection_, window); !title.isEmpty()) {
            return title;
        }
        const auto tree = own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
        window = tree ? tree->parent : XCB_NONE;
    }
    return {};
}

QRect Desktop::showFiles(QProcess& source, const QString& program, const QStringList& paths, QPoint at) const {
    source.setProgram(program);
    source.setArguments(paths + QStringList{QString::number(at.x()), QString::number(at.y())});
    source.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    source.setProcessEnvironment(environment);
    source.start();
    if (!source.waitForStarted()) {
        return {};
    }
    QRect place;
    testsupport::runUntil(
        [&] {
            place = windowPlace(QStringLiteral("Files"));
            return !place.isEmpty();
        },
        std::chrono::seconds(40));
    return place;
}

namespace {

// Counts the drag events a window gets, and its drops.
class DragEvents : public QObject {
public:
    int count = 0;
    int drops = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            ++count;
        }
        if (event->type() == QEvent::Drop) {
            ++drops;
        }
        return false;
    }
};

}  // namespace

QString Desktop::dropFilesOnOwnWindow(QProcess& source, QRect files, QWindow& window, QPoint to) const {
    DragEvents seen;
    window.installEventFilter(&seen);
    press(files.center());
    for (const QPoint& at : {to - QPoint(12, 0), to, to + QPoint(1, 1)}) {
        const int before = seen.count;
        moveTo(at);
        if (!testsupport::runUntil([&] { return seen.count > before; }, std::chrono::seconds(3))) {
            // The drag began after the pointer came: a move of a point more
            // reaches the window.
            moveTo(at + QPoint(1, 0));
            if (!testsupport::runUntil([&] { return seen.count > before; })) {
                release();
                return QStringLiteral("no drag came over the window");
            }
        }
    }
    release();
    const QList<QByteArray> words{"copy", "ignore", "move", "link"};
    QByteArray told;
    testsupport::runUntil([&] {
        told += source.readAllStandardOutput();
        return std::any_of(words.cbegin(), words.cend(), [&](const QByteArray& word) { return told.contains(word); });
    });
    for (const QByteArray& word : words) {
        if (told.contains(word)) {
            // The file window is told as it sends the drop, and the window
            // that takes it asks for the files' addresses as it handles the
            // drop, from its event loop, later on a busy machine: until then
            // the file window must stay.
            if (word != "ignore" && !testsupport::runUntil([&] { return seen.drops > 0; })) {
                return QStringLiteral("the window never had the drop");
            }
            return QString::fromLatin1(word);
        }
    }
    return QStringLiteral("nothing told");
}

bool drawnIn(const QImage& picture, const QRect& area) {
    const QRect inside = area.intersected(picture.rect());
    if (inside.isEmpty()) {
        return false;
    }
    const QRgb first = picture.pixel(inside.topLeft());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Text drawn on a background differs from it by far more than a
            // gradient's neighbouring steps.
            if (std::abs(qRed(pixel) - qRed(first)) + std::abs(qGreen(pixel) - qGreen(first)) +
                    std::abs(qBlue(pixel) - qBlue(first)) >
                60) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace walk
