#include "Platform/input/X11KeyGrabs.h"

#include "Platform/app/XcbRequests.h"
#include "Platform/input/InputLogging.h"
#include "Platform/input/KeyPositions.h"
#include "Platform/input/X11KeyNames.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <cstdlib>

namespace platform {
namespace {

// The X protocol's error for a key another client holds.
constexpr uint8_t badAccess = 10;

bool modifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

quint32 modsOf(Qt::KeyboardModifiers modifiers) {
    quint32 mods = 0;
    if (modifiers & Qt::ControlModifier) {
        mods |= KeyGrabs::ctrl;
    }
    if (modifiers & Qt::AltModifier) {
        mods |= KeyGrabs::alt;
    }
    if (modifiers & Qt::MetaModifier) {
        mods |= KeyGrabs::super;
    }
    if (modifiers & Qt::ShiftModifier) {
        mods |= KeyGrabs::shift;
    }
    return mods;
}

}  // namespace

X11KeyGrabs::X11KeyGrabs(QObject* parent)
    : QObject(parent), connection_(xcb::connection()), wayland_(waylandDesktop()) {
    if (connection_ != nullptr) {
        root_ = xcb::rootWindow(connection_);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    if (wayland_) {
        qCInfo(lcInput) << "a Wayland desktop: global shortcuts are heard only while an X11 window has the keyboard";
    }
}

X11KeyGrabs::~X11KeyGrabs() {
    stopRecording();
    // The connection is Qt's: it may be gone already when the program ends.
    if (connection_ != nullptr && xcb::connection() == connection_) {
        for (const Taken& taken : std::as_const(taken_)) {
            letGo(taken);
        }
        xcb_flush(connection_);
    }
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool X11KeyGrabs::waylandDesktop() {
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
}

std::optional<GrabRefusal> X11KeyGrabs::grab(quint32 id, KeyCombination combination) {
    release(id);
    if (connection_ == nullptr) {
        return GrabRefusal{false, QStringLiteral("no X display")};
    }
    const std::optional<quint8> keycode = keypositions::x11Keycode(combination.key);
    if (!keycode) {
        return GrabRefusal{false, QStringLiteral("no such key on this keyboard")};
    }
    masks_ = X11ModifierMasks::read(connection_);
    Taken taken{combination, *keycode, 0, {}};
    if (combination.mods & ctrl) {
        taken.modifiers |= XCB_MOD_MASK_CONTROL;
    }
    if (combination.mods & shift) {
        taken.modifiers |= XCB_MOD_MASK_SHIFT;
    }
    if (((combination.mods & alt) && masks_.alt == 0) || ((combination.mods & super) && masks_.super == 0)) {
        return GrabRefusal{false, QStringLiteral("no such modifier on this keyboard")};
    }
    if (combination.mods & alt) {
        taken.modifiers |= masks_.alt;
    }
    if (combination.mods & super) {
        taken.modifiers |= masks_.super;
    }
    if (auto refusal = take(taken)) {
        return refusal;
    }
    taken_.insert(id, taken);
    return std::nullopt;
}

std::optional<GrabRefusal> X11KeyGrabs::take(Taken& taken) {
    QList<quint16> variants{0, XCB_MOD_MASK_LOCK};
    if (masks_.numLock != 0) {
        variants += {masks_.numLock, static_cast<quint16>(masks_.numLock | XCB_MOD_MASK_LOCK)};
    }
    for (const quint16 variant : variants) {
        // Reported to the root window, never to the program's own windows.
        const xcb_void_cookie_t cookie =
            xcb_grab_key_checked(connection_, 0, root_, static_cast<uint16_t>(taken.modifiers | variant), taken.keycode,
                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
            const uint8_t code = error->error_code;
            std::free(error);
            letGo(taken);
            xcb_flush(connection_);
            if (code == badAccess) {
                return GrabRefusal{true, QStringLiteral("BadAccess")};
            }
            return GrabRefusal{false, QStringLiteral("X error %1").arg(code)};
        }
        taken.variants.append(variant);
    }
    return std::nullopt;
}

void X11KeyGrabs::letGo(const Taken& taken) {
    for (const quint16 variant : taken.variants) {
        xcb_ungrab_key(connection_, taken.keycode, root_, static_cast<uint16_t>(taken.modifiers | variant));
    }
}

void X11KeyGrabs::release(quint32 id) {
    const auto found = taken_.constFind(id);
    if (found == taken_.constEnd()) {
        return;
    }
    letGo(found.value());
    xcb_flush(connection_);
    down_.remove(found->keycode);
    taken_.erase(found);
}

void X11KeyGrabs::takeAgain() {
    // A new modifier mapping moves Alt, Super or NumLock to other bits.
    const QHash<quint32, Taken> before = taken_;
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        if (const auto refusal = grab(it.key(), it->combination)) {
            qCInfo(lcInput).noquote() << "a shortcut was lost with the new modifier mapping:" << refusal->reason;
        }
    }
}

std::optional<quint32> X11KeyGrabs::idOf(xcb_keycode_t keycode, quint16 state) const {
    const quint16 relevant =
        static_cast<quint16>(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT | masks_.alt | masks_.super);
    for (auto it = taken_.constBegin(); it != taken_.constEnd(); ++it) {
        if (it->keycode == keycode && (state & relevant) == it->modifiers) {
            return it.key();
        }
    }
    return std::nullopt;
}

bool X11KeyGrabs::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || taken_.isEmpty()) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7F;
    if (type == XCB_MAPPING_NOTIFY) {
        if (reinterpret_cast<const xcb_mapping_notify_event_t*>(event)->request == XCB_MAPPING_MODIFIER) {
            takeAgain();
        }
        return false;
    }
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
        return false;
    }
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (key->event != root_) {
        return false;
    }
    const std::optional<quint32> id = idOf(key->detail, key->state);
    if (type == XCB_KEY_RELEASE) {
        down_.remove(key->detail);
        lastUp_ = key->detail;
        lastUpTime_ = key->time;
        return id.has_value();
    }
    if (!id) {
        return false;
    }
    const bool repeat = down_.contains(key->detail) || (lastUp_ == key->detail && lastUpTime_ == key->time);
    down_.insert(key->detail);
    if (!repeat) {
        const quint32 pressedId = *id;
        QMetaObject::invokeMethod(
            this,
            [this, pressedId] {
                if (pressed) {
                    pressed(pressedId);
                }
            },
            Qt::QueuedConnection);
    }
    return true;
}

void X11KeyGrabs::record(std::function<void(const RecordedKey&)> heard) {
    stopRecording();
    heard_ = std::move(heard);
    QCoreApplication::instance()->installEventFilter(this);
}

void X11KeyGrabs::stopRecording() {
    if (!heard_) {
        return;
    }
    heard_ = nullptr;
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

bool X11KeyGrabs::eventFilter(QObject* watched, QEvent* event) {
    if (!heard_) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Taken by the recording: no window shortcut runs on it.
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->isAutoRepeat() || modifierKey(key->key())) {
        return true;
    }
    RecordedKey recorded;
    recorded.mods = modsOf(key->modifiers());
    const quint32 keycode = key->nativeScanCode();
    if (keycode > 0 && keycode < 256) {
        recorded.key = keypositions::virtualKey(static_cast<quint8>(keycode));
        recorded.symbol = x11keynames::baseSymbol(connection_, static_cast<xcb_keycode_t>(keycode));
    }
    // The filter may be removed by what is heard; keep the listener alive.
    const std::function<void(const RecordedKey&)> heard = heard_;
    heard(recorded);
    return true;
}

}  // namespace platform
