#pragma once

#include <QFile>
#include <QQuickStyle>
#include <QString>

// Qt's controls in the product's style: the style module `HelvaneControls`
// (HelvaneUI/controls) draws the shared tooltip every view attaches in the
// product's look and leaves every other control to Fusion, the style Qt
// draws them in on Linux. Called before the first QML engine loads a view,
// by the program and by every test program; one without the product's
// views, which has no such module, keeps Qt's own style.
namespace controlstyle {

inline constexpr const char* moduleName = "HelvaneControls";

inline bool use() {
    if (!QFile::exists(QStringLiteral(":/qt/qml/%1/qmldir").arg(QLatin1String(moduleName)))) {
        return false;
    }
    QQuickStyle::setStyle(QLatin1String(moduleName));
    return true;
}

}  // namespace controlstyle
