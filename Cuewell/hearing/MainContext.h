#pragma once

#include <QObject>
#include <QThread>

// A QObject of the main thread that an engine's timers and posted work are
// tied to: when the engine goes, its pending work goes with it. The engine
// may be released on any thread; the object is then deleted on its own.
class MainContext {
public:
    MainContext() : object_(new QObject) {}
    ~MainContext() {
        if (QThread::currentThread() == object_->thread()) {
            delete object_;
        } else {
            object_->deleteLater();
        }
    }
    MainContext(const MainContext&) = delete;
    MainContext& operator=(const MainContext&) = delete;

    QObject* get() const { return object_; }

private:
    QObject* object_;
};
