// A window's picture as it draws itself, in the format its file names.

#include "Cuewell/harness/views/WindowShot.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(WindowShot, TheWindowIsDrawnIntoAPngOrAJpeg) {
    QQuickWindow window;
    window.resize(120, 80);
    window.setColor(QColor(0x20, 0x90, 0xe0));
    window.show();
    QTemporaryDir folder;
    for (const QString& name : {QStringLiteral("shot.png"), QStringLiteral("shot.JPG"), QStringLiteral("shot.jpeg")}) {
        const QString file = folder.filePath(name);
        ASSERT_TRUE(WindowShot::take(window, file).ok()) << name.toStdString();
        const QImage picture(file);
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        EXPECT_EQ(picture.size(), QSize(120, 80) * window.devicePixelRatio());
        const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        EXPECT_NEAR(middle.red(), 0x20, 6) << name.toStdString();
        EXPECT_NEAR(middle.green(), 0x90, 6);
        EXPECT_NEAR(middle.blue(), 0xe0, 6);
    }
    const auto refused = WindowShot::take(window, folder.filePath(QStringLiteral("shot.gif")));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message,
              QStringLiteral("A window picture is a .png or .jpg file, not %1.").arg(folder.filePath("shot.gif")));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("shot.gif"))));
}
