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

QString title(TourScene scene) {
    switch (scene) {
    case TourScene::answers:
        return QStringLiteral("They ask. Your answer is there.");
    case TourScene::reading:
        return QStringLiteral("It follows your voice");
    case TourScene::explain:
        return QStringLiteral("Lost the thread? Ask for it");
    case TourScene::screen:
        return QStringLiteral("It sees what they're showing");
    case TourScene::presentation:
        return QStringLiteral("Giving a talk? Bring your slides");
    case TourScene::yours:
        return QStringLiteral("Always here, only for you");
    }
    return {};
}

double quietLength(TourScene scene) {
    switch (scene) {
    case TourScene::answers:
    case TourScene::reading:
        return 9.0;
    case TourScene::explain:
        return 7.5;
    case TourScene::screen:
    case TourScene::yours:
        return 6.5;
    case TourScene::presentation:
        return 7.0;
    }
    return 0;
}

QString detail(TourScene scene, const std::optional<QString>& explainTitle, const std::optional<QString>& openTitle) {
    switch (scene) {
    case TourScene::answers:
        return QStringLiteral("Assist gives you a short cue to say your way. Instant writes the exact words.");
    case TourScene::reading:
        return QStringLiteral("Words turn green as you say them. Focus puts a few large ones right under the camera.");
    case TourScene::explain: {
        const QString lead = explainTitle ? *explainTitle + QStringLiteral(" or the Explain button: ")
                                          : QStringLiteral("The Explain button: ");
        return lead + QStringLiteral("what they just said, what they meant, and what you could say back.");
    }
    case TourScene::screen:
        return QStringLiteral(
            "With Screen on it keeps looking by itself. Something new comes up, and you get a line on it.");
    case TourScene::presentation:
        return QStringLiteral("Press Make the flow and your AI ties them to your words: as you speak, each thing comes "
                              "in and the slides turn.");
    case TourScene::yours: {
        // The strip opens at the top centre of any screen, and Linux cannot
        // keep a window out of a shared screen.
        QString sentence = QStringLiteral("Rest the pointer at the top centre of the screen");
        if (openTitle) {
            sentence += QStringLiteral(" or press ") + *openTitle;
        }
        return sentence + u'.';
    }
    }
    return {};
}

}  // namespace tourscene
