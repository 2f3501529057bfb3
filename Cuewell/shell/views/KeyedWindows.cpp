/*
 * Opens, replaces and closes windows by key, and derives both the activation policy and the
 * prompter's return from whether any are left. present() builds a window from the Kind stored
 * under its key and connects its aboutToClose signal to closing(), which drops the entry and,
 * after the last one, returns to the accessory policy. makeWay() sets comesBack_ when it hides the
 * prompter, and closing() reads and clears that mark. A key must be defined before it is
 * presented; an unknown one is ignored.
 */
#include "Cuewell/shell/views/KeyedWindows.h"

#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/shell/ShellLogging.h"
#include "Cuewell/shell/WindowClearance.h"
#include "Platform/app/KeyedWindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The background of every keyed window.
const QColor windowBackground(0x0C, 0x0C, 0x0E);

}  // namespace

KeyedWindows::KeyedWindows(Prompter& prompter, QQmlEngine& engine, QObject* parent)
    : QObject(parent), prompter_(prompter), engine_(engine) {}

KeyedWindows::~KeyedWindows() {
    for (const QPointer<platform::KeyedWindow>& window : std::as_const(windows_)) {
        if (window) {
            // Disconnecting first keeps a close signal sent during deletion from reaching
            // closing(), which would remove entries from the hash this loop is walking.
            window->disconnect(this);
            delete window.data();
        }
    }
}

void KeyedWindows::define(const QString& key, Kind kind) {
    kinds_.insert(key, std::move(kind));
}

platform::KeyedWindow* KeyedWindows::window(const QString& key) const {
    return windows_.value(key).data();
}

QStringList KeyedWindows::keys() const {
    QStringList keys = windows_.keys();
    keys.sort();
    return keys;
}

void KeyedWindows::setPolicy(Policy policy) {
    if (policy_ == policy) {
        return;
    }
    policy_ = policy;
    emit policyChanged();
}

void KeyedWindows::present(const QString& key) {
    const auto kind = kinds_.constFind(key);
    if (kind == kinds_.constEnd()) {
        return;
    }
    // Set before any window is closed or opened, so a first window appears with the regular policy
    // already in place.
    setPolicy(Policy::regular);
    if (platform::KeyedWindow* open = window(key)) {
        if (!kind->replace) {
            makeWay(*open);
            open->bringForward();
            return;
        }
        // A replaced window neither brings the prompter back nor clears the
        // mark, and the program stays a regular application in between.
        const bool back = comesBack_;
        comesBack_ = false;
        replacing_ = true;
        open->close();
        replacing_ = false;
        comesBack_ = back;
    }
    auto* created =
        new platform::KeyedWindow(&engine_, kind->source, kind->properties ? kind->properties() : QVariantMap(),
                                  {kind->title, kind->size, windowBackground});
    if (const QString errors = created->loadErrors(); !errors.isEmpty()) {
        qCInfo(lcShell).noquote() << QStringLiteral("window ") + key + QStringLiteral(": ") + errors;
    }
    // The pointer is captured along with the key so that closing() can tell this window from a
    // later one under the same key.
    connect(created, &platform::KeyedWindow::aboutToClose, this, [this, key, created] { closing(key, created); });
    addCommands(*created);
    windows_.insert(key, created);
    // Centring comes before makeWay(), which tests the frame's position against the panel, and
    // open() comes last so the window appears where it will stay.
    created->centre();
    makeWay(*created);
    created->open();
    emit opened(key);
}

bool KeyedWindows::bringForward(const QString& key) {
    platform::KeyedWindow* open = window(key);
    if (open == nullptr) {
        return false;
    }
    setPolicy(Policy::regular);
    open->bringForward();
    return true;
}

void KeyedWindows::close(const QString& key) {
    if (platform::KeyedWindow* open = window(key)) {
        open->close();
    }
}

void KeyedWindows::hideAll() {
    for (const QPointer<platform::KeyedWindow>& window : std::as_const(windows_)) {
        if (window) {
            window->hide();
        }
    }
}

void KeyedWindows::closing(const QString& key, platform::KeyedWindow* window) {
    // A window that is no longer the key's entry, such as one already removed, changes nothing
    // here.
    if (windows_.value(key) != window) {
        return;
    }
    windows_.remove(key);
    window->disconnect(this);
    // Deletion waits for the event loop because this runs inside the window's own signal.
    window->deleteLater();
    if (windows_.isEmpty() && !replacing_) {
        setPolicy(Policy::accessory);
        if (comesBack_ && !prompter_.shown()) {
            prompter_.show();
        }
        // The mark is cleared even if the prompter was already showing, so it can't carry over to
        // the next window.
        comesBack_ = false;
    }
    emit closed(key);
}

void KeyedWindows::makeWay(platform::KeyedWindow& window) {
    if (!prompter_.shown()) {
        return;
    }
    if (!prompter_.active()) {
        comesBack_ = true;
        emit hidingPrompter();
        prompter_.hide();
        return;
    }
    const PrompterPanel* panel = prompter_.panel();
    if (panel == nullptr) {
        return;
    }
    QList<WindowClearance::Screen> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.append({QRectF(screen->geometry()), QRectF(screen->availableGeometry())});
    }
    // No origin means the window keeps its place.
    if (const auto origin = WindowClearance::makeWay(QRectF(window.frameGeometry()), panel->frame(), screens)) {
        window.setFramePosition(origin->toPoint());
    }
}

void KeyedWindows::addCommands(platform::KeyedWindow& window) {
    window.addCommand(Qt::CTRL | Qt::Key_Comma, [this] {
        // Looked up when the keys are pressed, so commands set later also reach windows already
        // open.
        if (commands_.settings) {
            commands_.settings();
        }
    });
    window.addCommand(Qt::CTRL | Qt::Key_H, [this] { hideAll(); });
    window.addCommand(Qt::CTRL | Qt::Key_Q, [this] {
        if (commands_.quit) {
            commands_.quit();
        }
    });
}
