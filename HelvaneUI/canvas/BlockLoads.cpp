#include "BlockLoads.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

void BlockLoads::afterSettling(QObject* owner, quint64 ask, std::function<void()> start) const {
    // The loads live in the owner, so they are read only while it lives:
    // a queued call to a destroyed receiver is never made.
    QMetaObject::invokeMethod(
        owner,
        [this, ask, start = std::move(start)] {
            if (current(ask)) {
                start();
            }
        },
        Qt::QueuedConnection);
}

QCoro::Task<platform::Result<QString>> confineOffThread(CanvasContext context, QString path) {
    // The future is made before it is awaited.
    QFuture<platform::Result<QString>> confining = QtConcurrent::run([context, path] { return context.confine(path); });
    co_return co_await confining;
}
