#pragma once

#include "Desktop.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FrameTimes.h"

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

// Where a black panel's dark pixels lie in a picture of a white screen;
// empty where nothing dark is drawn.
inline QRect darkIn(const QImage& picture) {
    QRect dark;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < 60) {
                dark |= QRect(x, y, 1, 1);
            }
        }
    }
    return dark;
}

// Looks at an area of the screen as each of the window's next `count`
// frames is swapped: a picture that shows anything dark there is kept
// beside the test program and named in a failure.
inline void expectNothingDarkInFrames(const walk::Desktop& desktop, QQuickWindow& window,
                                      const testsupport::FrameTimes& frames, const QRect& area, int count,
                                      const QString& group) {
    for (int frame = 1; frame <= count; ++frame) {
        ASSERT_TRUE(testsupport::runUntil([&] { return frames.all().size() >= frame; }));
        const QImage picture = desktop.picture().copy(area);
        const QRect dark = darkIn(picture);
        if (!dark.isEmpty()) {
            const QString kept = testsupport::artefactPath(group, QStringLiteral("frame-%1").arg(frame));
            picture.save(kept);
            ADD_FAILURE() << "frame " << frame << " draws " << dark.width() << " x " << dark.height() << ": "
                          << kept.toStdString();
        }
        window.update();
    }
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
