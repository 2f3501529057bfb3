/*
 * Grabs the screen and makes its thumbnail in one chain of futures, then hands both back as a look
 * whose JPEG is encoded only on demand. A failed grab ends the chain with its error, before any
 * look is built.
 */
#include "Cuewell/prompter/views/ScreenGrab.h"

#include "Cuewell/prompter/ScreenLooks.h"
#include "Platform/app/ScreenGrabber.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

QCoro::Task<platform::Result<PrompterHost::ScreenLook>> ScreenGrab::take() {
    // The thumbnail is drawn on the worker that read the screen.
    QFuture<platform::Result<std::pair<QImage, QByteArray>>> reading =
        platform::ScreenGrabber::grab(ScreenLooks::pictureWidth)
            .then([](const platform::Result<QImage>& picture) -> platform::Result<std::pair<QImage, QByteArray>> {
                if (!picture) {
                    return picture.error();
                }
                return std::pair(picture.value(),
                                 platform::ScreenGrabber::thumbnail(picture.value(), ScreenLooks::thumbWidth,
                                                                    ScreenLooks::thumbHeight));
            });
    const platform::Result<std::pair<QImage, QByteArray>> read = co_await reading;
    if (!read) {
        co_return read.error();
    }
    const QImage image = read.value().first;
    PrompterHost::ScreenLook look;
    look.thumb = read.value().second;
    // Each call encodes again, from a picture the function holds itself, so it works after take
    // has returned.
    look.jpeg = [image]() -> QCoro::Task<QByteArray> {
        // Captures live in the lambda object, not in the coroutine; this copy keeps the picture
        // alive across the wait below.
        const QImage picture = image;
        // A named future: GCC 12 destroys a temporary in a co_await operand twice.
        QFuture<QByteArray> encoding =
            QtConcurrent::run([picture] { return platform::ScreenGrabber::jpeg(picture, ScreenLooks::jpegQuality); });
        co_return co_await encoding;
    };
    co_return look;
}
