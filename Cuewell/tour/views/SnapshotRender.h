#pragma once

#include <QCoro/QCoroTask>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class QQmlEngine;

// Draws one view of the application into one PNG file of the screen
// pictures, offscreen and in its static form.
namespace Snapshots {

// How a picture frames its view.
struct Framing {
    enum class Kind {
        // The view alone, at its own (implicit) size.
        asIs,
        // The view filling a frame of `size` points, themed, over the
        // backdrop.
        notch,
        // The prompter's frame (which pads its view) at its own size,
        // themed dark, over the backdrop.
        prompter
    };
    Kind kind = Kind::asIs;
    QSizeF size;

    static Framing asIs() { return {}; }
    static Framing notch(double width, double height) { return {Kind::notch, QSizeF(width, height)}; }
    static Framing prompter() { return {Kind::prompter, {}}; }
};

// A view to draw: its QML file, its initial properties and its framing.
struct View {
    QUrl source;
    QVariantMap properties;
    Framing framing;
};

// How long a picture settles before it is taken.
inline constexpr std::chrono::milliseconds settling{500};

// Makes the view in a window that is never shown, lets it settle, takes
// the window's picture and writes it to "<name>.png" in `folder`, then
// prints "wrote <name>.png". False, with nothing printed, when the view
// did not load or the picture could not be taken or written.
QCoro::Task<bool> render(QQmlEngine& engine, View view, QString name, QString folder);

}  // namespace Snapshots
