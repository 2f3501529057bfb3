#pragma once

#include <QColor>
#include <QQuickView>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <chrono>

class QQmlEngine;

namespace platform {

// An ordinary decorated window of the program (settings, setup, editors):
// a fixed-size QML view with a title, a background colour, a close button
// and no maximise, opened centred on its screen and faded in. A desktop that
// offers to minimise it anyway (openbox does) gets it back when the program
// brings it forward.
class KeyedWindow : public QQuickView {
    Q_OBJECT
public:
    struct Look {
        QString title;
        QSize size;
        QColor background;
    };

    // The fade-in of a newly opened window.
    static constexpr std::chrono::milliseconds fadeIn{220};

    // Shows `source` with the given initial properties of its root object.
    KeyedWindow(QQmlEngine* engine, const QUrl& source, const QVariantMap& properties, const Look& look);

    // Centres the window in its screen's free area.
    void centre();
    // Shows the window transparent and fades it in.
    void open();
    // Shows, raises and activates the window, bringing it back first when
    // it was minimised.
    void bringForward();
    // The QML errors of the view, empty when it loaded.
    QString loadErrors() const;

signals:
    // The window is about to close, whoever closes it.
    void aboutToClose();

protected:
    bool event(QEvent* event) override;
};

}  // namespace platform
