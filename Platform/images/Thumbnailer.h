#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <chrono>

namespace platform {

// Makes thumbnails of files (`ThumbnailMaker`) on two threads of its own
// and hands each one to the thread the thumbnailer lives on, the GUI
// thread for the shared one: `request` gives a ticket at once, and `made`
// comes later with that ticket and the picture, a null one when none could
// be made.
class Thumbnailer : public QObject {
    Q_OBJECT

public:
    explicit Thumbnailer(std::chrono::milliseconds toolLimit = std::chrono::seconds(5), QObject* parent = nullptr);
    // Waits for the thumbnails still being made.
    ~Thumbnailer() override;

    // The process's thumbnailer, made on first use; call it on the GUI
    // thread.
    static Thumbnailer& shared();

    quint64 request(const QString& path, QSize pixels);

signals:
    void made(quint64 ticket, const QImage& picture);

private:
    std::chrono::milliseconds toolLimit_;
    QMutex lock_;
    quint64 lastTicket_ = 0;
    QThreadPool pool_;
};

}  // namespace platform
