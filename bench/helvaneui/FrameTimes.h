#pragma once

#include "HelvaneUI/foundation/ThemeRoot.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

// The frames a window shows, timed on its render thread: for each frame of
// the phase being measured, the time since the frame before and the render
// thread's work from synchronising to the swap.
namespace frametimes {

struct Figures {
    double median;
    double p99;
};

inline Figures figuresOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto at = [&](double share) {
        return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
    };
    return {at(0.5), at(0.99)};
}

struct Phase {
    std::vector<double> intervals;
    std::vector<double> renderTimes;
};

class Recorder {
public:
    explicit Recorder(QQuickWindow& window) {
        clock_.start();
        // The render thread's signals, taken where they are sent.
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window, [this] { renderStart_ = clock_.nsecsElapsed(); },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                const qint64 now = clock_.nsecsElapsed();
                QMutexLocker lock(&mutex_);
                if (measuring_) {
                    measuring_->renderTimes.push_back(double(now - renderStart_) / 1e6);
                    if (lastSwap_ >= 0) {
                        measuring_->intervals.push_back(double(now - lastSwap_) / 1e6);
                    }
                }
                lastSwap_ = now;
            },
            Qt::DirectConnection);
    }

    // The frames from now on go to `phase`; none when null.
    void measure(Phase* phase) {
        QMutexLocker lock(&mutex_);
        measuring_ = phase;
        lastSwap_ = -1;
    }
    bool measuring(const Phase* phase) {
        QMutexLocker lock(&mutex_);
        return measuring_ == phase;
    }
    // A phase's figures, once the window has stopped drawing into it.
    static void print(const char* name, const Phase& phase) {
        const Figures between = figuresOf(phase.intervals);
        const Figures work = figuresOf(phase.renderTimes);
        std::printf("%s: %zu frames; time between frames: median %.2f ms, p99 %.2f ms; "
                    "render thread per frame: median %.2f ms, p99 %.2f ms\n",
                    name, phase.intervals.size() + 1, between.median, between.p99, work.median, work.p99);
    }

private:
    QMutex mutex_;
    QElapsedTimer clock_;
    Phase* measuring_ = nullptr;
    qint64 lastSwap_ = -1;
    qint64 renderStart_ = 0;
};

// The scene of a frame-time program, made from its QML text on the
// window's content; null, with the reason printed, when it does not load.
inline QQuickItem* showScene(QQmlEngine& engine, QQuickWindow& window, const char* qml) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    helvaneTheme(&window);
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    root->setParent(window.contentItem());
    root->setParentItem(window.contentItem());
    return root;
}

}  // namespace frametimes
