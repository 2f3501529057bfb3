#include "Cuewell/tour/TourScene.h"

namespace tourscene {

QString rawValue(TourScene scene) {
    switch (scene) {
    case TourScene::answers:
        return QStringLiteral("answers");
    case TourScene::reading:
        return QStringLiteral("reading");
    case TourScene::explain:
        return QStringLiteral("explain");
    case TourScene::screen:
        return QStringLiteral("screen");
    case TourScene::presentation:
        return QStringLiteral("presentation");
    case TourScene::yours:
        return QStringLiteral("yours");
    }
    return {};
}

std::optional<TourScene> fromRawValue(const QString& raw) {
    for (const TourScene scene : allCases) {
        if (rawValue(scene) == raw) {
            return scene;
        }
    }
    return std::nullopt;
}

}  // namespace tourscene
