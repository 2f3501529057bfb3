/*
 * Compares the calling thread with the application object's thread and ends the process through
 * `qFatal`, naming the operation, when they differ.
 */
#include "HelvaneKit/conversation/GuiThread.h"

#include <QCoreApplication>
#include <QThread>

void requireGuiThread(const QObject* owner, const char* operation) {
    const QCoreApplication* application = QCoreApplication::instance();
    const QThread* expected = application != nullptr ? application->thread() : owner->thread();
    if (QThread::currentThread() != expected) {
        qFatal("PresentationStore::%s called off the GUI thread", operation);
    }
}
