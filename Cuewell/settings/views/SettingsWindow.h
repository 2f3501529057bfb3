#pragma once

#include "Cuewell/settings/views/SettingsModel.h"

#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>

// What the application's keyed window "settings" is made of: its key,
// title, size and QML view, and the view's initial properties for a
// settings model.
struct SettingsWindow {
    static QString key();
    static QString title();
    static QSize size();
    static QUrl view();
    static QVariantMap properties(SettingsModel* model);
};
