/*
 * Describes the settings window to whoever opens it; the size comes from SettingsSizes and
 * SettingsModel, giving 720 by 560.
 */
#include "Cuewell/settings/views/SettingsWindow.h"

#include "Cuewell/settings/views/SettingsSizes.h"

using namespace Qt::StringLiterals;

QString SettingsWindow::key() {
    return u"settings"_s;
}

QString SettingsWindow::title() {
    return u"Tavro Settings"_s;
}

QSize SettingsWindow::size() {
    return QSize(int(SettingsSizes::width), int(SettingsModel::defaultHeight));
}

QUrl SettingsWindow::view() {
    return QUrl(u"qrc:/qt/qml/Cuewell/settings/views/SettingsView.qml"_s);
}

// The name has to match the property the QML view declares, or the model would not reach it.
QVariantMap SettingsWindow::properties(SettingsModel* model) {
    return {{u"settings"_s, QVariant::fromValue(model)}};
}
