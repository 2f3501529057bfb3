#pragma once

#include <QCoro/QCoroTask>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

class Prompter;

// The window walk: with the prompter's panel open, the settings window
// opens on General, is replaced by one on AI, closes, and opens again
// while a call is marked as running (the flag only, no session); after
// each step one state line says whether the panel is shown and where the
// panel and the settings window are. Then the process ends with 0. Frames
// are in points from the bottom left of the primary screen, y upwards.
// GUI thread only.
class WindowWalk {
public:
    // What the walk asks of the application's windows.
    struct Windows {
        std::function<void()> openGeneral;
        std::function<void()> openAI;
        std::function<void()> closeSettings;
        // The settings window's frame (y downwards), none when it isn't open.
        std::function<std::optional<QRectF>()> settingsFrame;
        double primaryHeight = 0;
    };

    // "settings prompter shown: true (x, y, w, h) window: none".
    static QString stateLine(const QString& step, bool shown, const std::optional<QRectF>& panel,
                             const std::optional<QRectF>& window);

    static QCoro::Task<> run(Prompter& prompter, Windows windows, std::function<void(const QString&)> say,
                             std::function<void(int)> exit);
};
