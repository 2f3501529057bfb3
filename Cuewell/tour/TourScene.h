#pragma once

#include <QString>

#include <array>
#include <optional>

// The six scenes of the guided tour, in the tour's order. A scene's raw
// value is its identity, the name of its narration clip and the name kept
// in the record of scenes seen.
enum class TourScene {
    answers,
    reading,
    explain,
    screen,
    presentation,
    yours
};

namespace tourscene {

constexpr std::array<TourScene, 6> allCases{TourScene::answers, TourScene::reading,      TourScene::explain,
                                            TourScene::screen,  TourScene::presentation, TourScene::yours};

QString rawValue(TourScene scene);
// Exactly the six raw values, case-sensitive; nothing for any other text.
std::optional<TourScene> fromRawValue(const QString& raw);

// The scene's title in the tour.
QString title(TourScene scene);
// How long the scene lasts, in seconds, when it has no narration.
double quietLength(TourScene scene);
// The one-sentence explanation shown in place of the narration: the explain
// scene names the explain shortcut and the yours scene the open shortcut,
// each only when a title is given (a shortcut switched on and set).
QString detail(TourScene scene, const std::optional<QString>& explainTitle, const std::optional<QString>& openTitle);

}  // namespace tourscene
