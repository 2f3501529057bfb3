#pragma once

#include <QColor>
#include <QKeyCombination>
#include <QList>
#include <QQuickView>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <utility>

class QQmlEngine;

namespace platform {

// An ordinary decorated window of the program (settings, setup, editors):
// a fixed-size QML view with a title, a background colour, a close button
// and no maximise, opened centred on its screen and faded in. A desktop that
// offers to minimise it anyway (openbox does) gets it back when the program
// brings it forward. Ctrl+W closes it; Escape never does, as it closes an
// open menu or ends a recording and a second press must not lose the page.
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
    // Runs `command` when the combination is pressed in this window, before
    // the page sees it (a recording of keys still takes it first).
    void addCommand(QKeyCombination keys, std::function<void()> command);

signals:
    // The window is about to close, whoever closes it.
    void aboutToClose();

protected:
    bool event(QEvent* event) override;

private:
    // The page's QShortcuts are not used for these: under a QApplication a
    // shortcut on a window that holds no widget never matches.
    QList<std::pair<QKeyCombination, std::function<void()>>> commands_;
};

}  // namespace platform
