#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class Prompter;
class QQmlEngine;
namespace platform {
class KeyedWindow;
}

// The program's ordinary windows, at most one per key ("settings",
// "setup", "work", "flow", "notes"), each a QML view registered under its
// key. While any is open the program counts as a regular application, and
// as an accessory of the tray when the last one closes. Windows and the
// prompter's panel keep out of each other's way: outside a call an opening
// window hides the prompter until the last window closes; during a call a
// window that would cover the panel moves below it. GUI thread only.
class KeyedWindows : public QObject {
    Q_OBJECT
public:
    // What a key opens: the title, the content size, the QML view and its
    // initial properties (asked for each time a window opens), and whether
    // a second request replaces the open window or brings it forward.
    struct Kind {
        QString title;
        QSize size;
        QUrl source;
        std::function<QVariantMap()> properties;
        bool replace = false;
    };

    // The activation state the desktop would show: an application with its
    // own windows, or one that lives in the tray.
    enum class Policy {
        accessory,
        regular
    };

    // Commands every window offers as Ctrl shortcuts: Ctrl+, for the
    // settings, Ctrl+H to hide the program's windows, Ctrl+Q to quit.
    struct Commands {
        std::function<void()> settings;
        std::function<void()> quit;
    };

    KeyedWindows(Prompter& prompter, QQmlEngine& engine, QObject* parent = nullptr);
    ~KeyedWindows() override;

    // Registers (or replaces) what a key opens.
    void define(const QString& key, Kind kind);
    bool defines(const QString& key) const { return kinds_.contains(key); }
    void setCommands(Commands commands) { commands_ = std::move(commands); }

    // Opens the key's window, or (a second request) replaces or brings
    // forward the open one as the key's kind says.
    void present(const QString& key);
    // Brings an open window forward without making way; false when none is
    // open under the key.
    bool bringForward(const QString& key);
    // Closes the key's window when it is open.
    void close(const QString& key);
    // Hides every open window (Ctrl+H).
    void hideAll();

    platform::KeyedWindow* window(const QString& key) const;
    QStringList keys() const;
    Policy policy() const { return policy_; }
    // The prompter was hidden for a window and comes back when the last
    // one closes.
    bool comesBack() const { return comesBack_; }
    void setComesBack(bool value) { comesBack_ = value; }

    // Keeps a window and the prompter's panel out of each other's way.
    void makeWay(platform::KeyedWindow& window);

signals:
    void policyChanged();
    // A window of the key opened or closed.
    void opened(const QString& key);
    void closed(const QString& key);
    // A window is about to hide the prompter outside a call.
    void hidingPrompter();

private:
    void setPolicy(Policy policy);
    void closing(const QString& key, platform::KeyedWindow* window);
    void addCommands(platform::KeyedWindow& window);

    Prompter& prompter_;
    QQmlEngine& engine_;
    QHash<QString, Kind> kinds_;
    QHash<QString, QPointer<platform::KeyedWindow>> windows_;
    Commands commands_;
    Policy policy_ = Policy::accessory;
    bool comesBack_ = false;
    bool replacing_ = false;
};
