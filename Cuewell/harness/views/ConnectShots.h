#pragma once

#include "Cuewell/ai/Provider.h"

#include <QCoro/QCoroTask>
#include <QPoint>
#include <QSize>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class Prompter;

// The connect screen shots: the screen for connecting AI providers in a
// window of its own beneath every other window, photographed as
// "connect.png"; then either the model comparison card ("compare.png"), or a
// web address and a made-up key pasted into the Gemini card, photographed as
// "notakey.png" and "wrongkey.png", and one line of whether the key was kept
// and what the card says. It makes its own connect model, so the screens
// the application shows are not touched; the paste runs only where keys
// live in memory for the run. GUI thread only.
class ConnectShots {
public:
    static constexpr QPoint origin{60, 60};
    static constexpr QSize size{620, 640};
    // The space around the connect screen and around the comparison card.
    static constexpr double connectInset = 30;
    static constexpr double compareInset = 24;
    // The pause before each picture, so the cards have settled.
    static constexpr std::chrono::milliseconds settles{1200};
    // How long the pasted key's test is given to come back.
    static constexpr std::chrono::milliseconds keyTest{4000};

    // A key no provider takes.
    static QString placeholderKey();
    // The provider whose card starts open: its raw value exactly, else none.
    static std::optional<Provider> opened(const std::optional<QString>& raw);
    // "kept: false | <the card's trouble text>", "-" when it has none.
    static QString keptLine(bool kept, const std::optional<QString>& trouble);

    // Takes the pictures into `folder`: the comparison card when `compare`,
    // else the paste, printing its line through `say`; then calls `end`
    // with 0.
    static QCoro::Task<> run(Prompter& prompter, QString folder, bool compare, std::optional<Provider> open,
                             std::function<void(const QString&)> say, std::function<void(int)> end);
};
