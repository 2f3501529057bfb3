#pragma once

#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

namespace stageshown {

// How far a stage view shows its change of slides, as drawn (the animated
// value, not the model's).
inline double into(const QQuickView& view) {
    for (QQuickItem* item : view.rootObject()->childItems()) {
        if (item->objectName() == QStringLiteral("stageShown")) {
            return item->property("into").toDouble();
        }
    }
    ADD_FAILURE() << "the stage shows no slides";
    return 1;
}

}  // namespace stageshown
