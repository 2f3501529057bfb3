#pragma once

#include "Cuewell/tour/ExplainKeys.h"
#include "Cuewell/tour/TourStage.h"
#include "Cuewell/tour/views/StageItem.h"
#include "Cuewell/tour/views/TourPicture.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <gtest/gtest.h>

// The tour panel's stage band.
inline QSizeF stageSize() {
    return {540, 158};
}

// One frame's display list of a scene on the tour panel's band.
inline StageItems drawn(TourScene scene, const std::optional<NarrationPart>& part, double t,
                        const QStringList& keys = explainKeys(std::nullopt)) {
    EXPECT_TRUE(Fonts::loadBundledFamily().ok());
    return TourPicture::draw(TourStage(scene, part, t), stageSize(), keys);
}

// The entry of that name; the test fails without one.
inline StageItem entry(const StageItems& items, const QString& name) {
    for (const StageItem& item : items) {
        if (item.name == name) {
            return item;
        }
    }
    ADD_FAILURE() << "no entry " << name.toStdString();
    return {};
}

inline bool has(const StageItems& items, const QString& name) {
    return std::any_of(items.begin(), items.end(), [&](const StageItem& item) { return item.name == name; });
}

// The entries whose names begin so, in order.
inline StageItems entries(const StageItems& items, const QString& prefix) {
    StageItems found;
    for (const StageItem& item : items) {
        if (item.name.startsWith(prefix)) {
            found.append(item);
        }
    }
    return found;
}

// Whether anything of the entry can be seen.
inline bool visible(const StageItem& item) {
    return item.opacity > 0 && item.fade > 0 && (item.kind != StageItem::Kind::Text || item.color.alphaF() > 0) &&
           !item.frame.isEmpty();
}
