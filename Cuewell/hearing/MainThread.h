#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <functional>

// Runs work on the application's main thread, after whatever is already
// queued there (also when called on the main thread itself). Work posted
// while the application object is gone is dropped.
inline void onMainThread(std::function<void()> work) {
    if (auto* application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
    }
}
