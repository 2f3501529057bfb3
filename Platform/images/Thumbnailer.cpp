#include "Platform/images/Thumbnailer.h"

#include "Platform/images/ThumbnailMaker.h"

#include <QMetaObject>
#include <QMutexLocker>

namespace platform {

Thumbnailer::Thumbnailer(std::chrono::milliseconds toolLimit, QObject* parent)
    : QObject(parent), toolLimit_(toolLimit) {
    pool_.setMaxThreadCount(2);
}

Thumbnailer::~Thumbnailer() {
    pool_.waitForDone();
}

Thumbnailer& Thumbnailer::shared() {
    // Never destroyed: a thumbnail being made as the process ends has
    // somewhere to go.
    static auto* thumbnailer = new Thumbnailer();
    return *thumbnailer;
}

quint64 Thumbnailer::request(const QString& path, QSize pixels) {
    quint64 ticket = 0;
    {
        QMutexLocker locked(&lock_);
        ticket = ++lastTicket_;
    }
    pool_.start([this, ticket, path, pixels] {
        const std::optional<QImage> picture = ThumbnailMaker::make(path, pixels, toolLimit_);
        QMetaObject::invokeMethod(
            this, [this, ticket, shown = picture.value_or(QImage())] { emit made(ticket, shown); },
            Qt::QueuedConnection);
    });
    return ticket;
}

}  // namespace platform
