#pragma once

#include <QColor>
#include <QCoro/QCoroTask>
#include <QPoint>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <optional>

// A picture of one of the program's views, as the deck-to-talk scenario
// takes them: the view, themed, in a frameless window of its own size at
// (80, 80), beneath every ordinary window, letting the pointer through and
// never taking the focus; then the action, 0.8 s for the view to draw with
// its animations running, and the window as it draws itself written to
// "<folder>/<name>.png", so windows covering it never show. A picture that
// cannot be taken or written is left out. GUI thread only.
class ScenarioPicture {
public:
    using Then = std::function<QCoro::Task<>()>;
    enum class Scheme {
        // The desktop's colour scheme.
        desktop,
        dark,
    };

    static constexpr QPoint place{80, 80};
    static constexpr std::chrono::milliseconds drawing{800};

    // Shows the QML view with its initial properties, runs `then` to its
    // end, waits for the drawing and takes the picture; the window closes
    // before it returns. A valid `backdrop` is the window's own colour,
    // which shows wherever a view cuts itself out.
    static QCoro::Task<> take(QString folder, QString name, QUrl view, QVariantMap properties, Then then = {},
                              Scheme scheme = Scheme::desktop, QColor backdrop = {});
};
