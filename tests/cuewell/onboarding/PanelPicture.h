#pragma once

#include "Desktop.h"
#include "support/EventLoop.h"

#include <QImage>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>

#include <gtest/gtest.h>

#include <chrono>

// What a narrated panel's item shows on the screen: its tip, where it
// stands, and how much of it is drawn lit over the black panel.
namespace panelpicture {

// The item's tooltip, none when it has none.
inline QObject* tipOf(QObject* item) {
    for (QObject* child : item->findChildren<QObject*>()) {
        if (child->inherits("QQuickToolTip")) {
            return child;
        }
    }
    return nullptr;
}

// Where the item stands on the screen.
inline QRect placeOf(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
        .toAlignedRect()
        .translated(item->window()->position());
}

// How many pixels of the rectangle are lit, brighter than the black panel.
inline int litPixels(const QImage& picture, QRect rect) {
    int lit = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (qGray(picture.pixel(x, y)) > 120) {
                ++lit;
            }
        }
    }
    return lit;
}

// The text of the item's tooltip; empty when it has none.
inline QString tipText(QObject* item) {
    QObject* tip = tipOf(item);
    return tip ? tip->property("text").toString() : QString();
}

// Whether a note of a panel comes to stand left of `beside`, inside the
// panel, drawn lit on the screen and wider than a word, within the deadline.
inline testing::AssertionResult drawnLeftOf(const walk::Desktop& desktop, QQuickItem* note, QQuickItem* beside,
                                            std::chrono::milliseconds deadline = std::chrono::seconds(20)) {
    QRect place;
    if (!testsupport::runUntil(
            [&] {
                place = placeOf(note);
                return place.right() <= placeOf(beside).left() && litPixels(desktop.picture(), place) > 20;
            },
            deadline)) {
        return testing::AssertionFailure() << "the note is not laid out beside the button and drawn";
    }
    if (!note->window()->geometry().contains(place)) {
        return testing::AssertionFailure() << "the note reaches out of its panel";
    }
    if (place.width() <= 60) {
        return testing::AssertionFailure() << "the note is narrower than its words";
    }
    return testing::AssertionSuccess();
}

}  // namespace panelpicture
