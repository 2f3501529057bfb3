// The harness's window: a view of the product's menus loads in it, and one
// that did not load leaves no picture.

#include "Cuewell/harness/views/HarnessWindow.h"
#include "support/WarningGuard.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QUrl written(const QTemporaryDir& folder, const QString& name, const QByteArray& qml) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(qml) != qml.size()) {
        return {};
    }
    return QUrl::fromLocalFile(file.fileName());
}

}  // namespace

TEST(HarnessWindow, AViewWithTheProductsMenuLoadsAndIsPictured) {
    QTemporaryDir folder;
    const QUrl view = written(folder, QStringLiteral("Menu.qml"), R"(
        import QtQuick
        import HelvaneUI
        Rectangle {
            color: "#2090e0"
            AppMenu { AppMenuItem { text: "Open" } }
        })");
    ASSERT_FALSE(view.isEmpty());
    HarnessWindow window(QRect(0, 0, 80, 60));
    EXPECT_EQ(window.host(view, {}), QString());
    window.present();
    const QString shot = HarnessWindow::picturePath(folder.path(), QStringLiteral("menu"));
    window.photograph(shot);
    const QImage picture(shot);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2).blue(), 0xe0);
}

TEST(HarnessWindow, AViewThatDidNotLoadLeavesNoPicture) {
    QTemporaryDir folder;
    const QUrl view = written(folder, QStringLiteral("Broken.qml"), "import QtQuick\nItem { NoSuchType {} }\n");
    ASSERT_FALSE(view.isEmpty());
    const testsupport::ExpectWarning notLoaded(QStringLiteral("NoSuchType is not a type"));
    HarnessWindow window(QRect(0, 0, 80, 60));
    EXPECT_TRUE(window.host(view, {}).contains(QStringLiteral("NoSuchType")));
    window.present();
    const QString shot = HarnessWindow::picturePath(folder.path(), QStringLiteral("broken"));
    window.photograph(shot);
    EXPECT_FALSE(QFile::exists(shot));
}
