// A screen picture drawn offscreen places what follows a wrapped text
// under the lines the text takes at the picture's width, even where the
// text's layout keeps its size.

#include "Cuewell/tour/views/SnapshotRender.h"
#include "support/Await.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A column of a fixed height beside a square: a wrapped sentence,
// then a red mark right under it. Made before it has its width, the
// sentence first breaks into a line a word.
const QByteArray view = R"qml(
import QtQuick
import QtQuick.Layouts
Rectangle {
    color: "white"
    RowLayout {
        width: parent.width
        spacing: 0
        Rectangle { implicitWidth: 20; implicitHeight: 20; color: "black" }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 180
            spacing: 0
            Text {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                font.pixelSize: 10
                text: "one two three four five six seven eight nine ten"
            }
            Rectangle { implicitWidth: 20; implicitHeight: 20; color: "red" }
            Item { Layout.fillHeight: true }
        }
    }
}
)qml";

TEST(SnapshotRender, WhatFollowsAWrappedTextSitsUnderTheLinesItTakesAtThePicturesWidth) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Wrapped.qml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(view);
    file.close();

    QQmlEngine engine;
    const Snapshots::View wrapped{QUrl::fromLocalFile(file.fileName()), {}, Snapshots::Framing::notch(400, 200)};
    ASSERT_TRUE(testsupport::await(Snapshots::render(engine, wrapped, QStringLiteral("wrapped"), folder.path())));
    const QImage picture(QDir(folder.path()).filePath(QStringLiteral("wrapped.png")));
    ASSERT_FALSE(picture.isNull());
    const double scale = picture.width() / 400.0;
    // The sentence takes one line at 400 points, so the mark starts well
    // inside the first 40 points.
    int firstRed = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const QColor pixel = picture.pixelColor(int(30 * scale), y);
        if (pixel.red() > 200 && pixel.green() < 60) {
            firstRed = y;
            break;
        }
    }
    ASSERT_GE(firstRed, 0) << "the mark is drawn";
    EXPECT_LT(firstRed / scale, 40.0);
}

}  // namespace
