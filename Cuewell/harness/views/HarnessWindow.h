#pragma once

#include <QQuickView>
#include <QRect>
#include <QString>
#include <QUrl>
#include <QVariantMap>

// The window a harness mode shows a view in: frameless, beneath every other
// window, letting the pointer through to what lies below and never
// activated, at a fixed place of the screen. Its pictures are of the window
// as it draws itself (WindowShot), so whatever covers it on the screen never
// shows in them.
class HarnessWindow : public QQuickView {
    Q_OBJECT
public:
    explicit HarnessWindow(const QRect& place);

    // The file of a picture: the folder as given, "/", the name, ".png".
    static QString picturePath(const QString& folder, const QString& name);

    // Lays the view of `qml` with the given initial properties into the
    // window in place of the one before; the QML errors when it did not
    // load, else empty.
    QString host(const QUrl& qml, const QVariantMap& properties);
    // Shows the window without activating it.
    void present();
    // Writes the window's picture to the file; a picture that could not be
    // taken or written is left out, as the modes' pictures are.
    void photograph(const QString& file);
};
