#pragma once

// What the workspace pages' height tests share: the load states and the
// heights a host gives a page, where an item lies in the scene, and every
// item under one whose size went below zero.

#include <QByteArray>
#include <QQuickItem>
#include <QRectF>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace pageheights {

// A load state of the page ("loaded" or "loading") and the height its host
// gives it, if any.
struct HeightCase {
    const char* name;
    const char* state;
    std::optional<int> given;
};

inline void PrintTo(const HeightCase& c, std::ostream* out) {
    *out << c.name;
}

// Small, tall and unsized, loaded and loading.
inline std::vector<HeightCase> cases() {
    return {HeightCase{"loadedSmall", "loaded", 320},
            HeightCase{"loadedTall", "loaded", 1200},
            HeightCase{"loadedUnsized", "loaded", std::nullopt},
            HeightCase{"loadingSmall", "loading", 320},
            HeightCase{"loadingTall", "loading", 1200},
            HeightCase{"loadingUnsized", "loading", std::nullopt}};
}

inline std::string caseName(const ::testing::TestParamInfo<HeightCase>& info) {
    return info.param.name;
}

// A scene for a real window: the page of that QML type, named "page",
// placed with no height of its own at 16 points from the window's edges,
// outlined one point outside it so a picture shows where it ends.
inline QByteArray outlinedPage(const QByteArray& type) {
    return R"(
Rectangle { anchors.fill: parent; color: Environment.palette.background }
Rectangle {
    x: page.x - 1; y: page.y - 1; width: page.width + 2; height: page.height + 2
    color: "transparent"; border.width: 1; border.color: "#5a5a64"
}
)" + type + R"( { id: page; objectName: "page"; x: 16; y: 16; width: parent.width - 32 }
)";
}

inline QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Every item under `item` whose width or height is below zero, by name.
inline QStringList negativeSizes(QQuickItem* item) {
    QStringList found;
    if (item->width() < 0 || item->height() < 0) {
        found << (item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                               : item->objectName()) +
                     QStringLiteral(" %1 x %2").arg(item->width()).arg(item->height());
    }
    for (QQuickItem* child : item->childItems()) {
        found << negativeSizes(child);
    }
    return found;
}

}  // namespace pageheights
