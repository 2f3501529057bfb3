#include "HelvaneUI/conversation/GuiThreadResume.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

bool GuiThreadResume::await_ready() const noexcept {
    const QCoreApplication* application = QCoreApplication::instance();
    return application == nullptr || QThread::currentThread() == application->thread();
}

void GuiThreadResume::await_suspend(std::coroutine_handle<> handle) const {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
}
