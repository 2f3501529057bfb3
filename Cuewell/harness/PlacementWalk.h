#pragma once

#include <QCoro/QCoroTask>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Prompter;

// The placement walk: with the settings window open on General, each
// placement ("island", "notch", "auto") is stored in turn and previewed as
// the General page does, and six readouts 0.5 s apart say whether the panel
// shows and where it is. Then the process ends with 0. Frames are in points
// from the bottom left of the primary screen, y upwards. GUI thread only.
class PlacementWalk {
public:
    static constexpr int readouts = 6;
    static QStringList placements();

    // What the walk asks of the application.
    struct Places {
        std::function<void()> openGeneral;
        // Stores the placement's word and previews the panel there.
        std::function<void(const QString& word)> place;
        double primaryHeight = 0;
    };

    // "island shown true (x, y, w, h)", with "-" when there is no panel.
    static QString line(const QString& placement, bool shown, const std::optional<QRectF>& panel);

    static QCoro::Task<> run(Prompter& prompter, Places places, std::function<void(const QString&)> say,
                             std::function<void(int)> exit);
};
