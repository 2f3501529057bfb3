#pragma once

#include "Cuewell/settings/views/SettingsTab.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class Narrator;
class Prompter;
class QObject;
class QQmlEngine;
class Shortcuts;
class TalkModel;
namespace platform {
class Defaults;
}

// The picture modes: the application's views drawn offscreen into PNG
// files, without anybody at the machine.
namespace Snapshots {

// Writes the icon set into `folder` (made with any missing parents): the
// application's mark at 80 % of each side, centred in a transparent square,
// one file per row of the icon table. A picture that cannot be drawn or
// written is skipped and named in the list returned; nothing is printed
// and nothing waits.
QStringList appIcon(const QString& folder);

// What the screen pictures take from the running application.
struct ScreenApp {
    QQmlEngine& engine;
    platform::Defaults& defaults;
    Narrator& narrator;
    Shortcuts* shortcuts = nullptr;
    // The application's own prompter, which the settings tabs' talk model
    // is made over.
    Prompter& prompter;
    // The settings view's initial properties, opened on `tab` at `height`
    // points with `talk` as its speaking-style model, from the
    // application's connect model, actions and updater; what it makes
    // belongs to `owner`.
    std::function<QVariantMap(SettingsTab tab, double height, TalkModel& talk, QObject* owner)> settings;
};

// Writes the screen pictures into `folder` (made with any missing
// parents), one after the other in their order, each in its sample state
// with models of its own, printing "wrote <name>.png" after each file. A
// picture that cannot be drawn or written is skipped and named in the list
// returned.
QCoro::Task<QStringList> write(QString folder, ScreenApp app);

}  // namespace Snapshots
