#include "Cuewell/harness/views/WindowShot.h"

#include "Cuewell/harness/HarnessTexts.h"
#include "Platform/files/DurableReplace.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

platform::Outcome<> WindowShot::take(QQuickWindow& window, const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    const char* format = nullptr;
    if (suffix == u"png"_s) {
        format = "PNG";
    } else if (suffix == u"jpg"_s || suffix == u"jpeg"_s) {
        format = "JPEG";
    } else {
        return platform::fail(harnesstexts::pictureFormat(file));
    }
    const QImage picture = window.grabWindow();
    if (picture.isNull()) {
        return platform::fail(harnesstexts::noPicture(window.title()));
    }
    // Encoded first and written whole: Qt's save to a file reports a small
    // picture written when the disk took none of it, and leaves a cut file
    // in place of the one there when it says it failed.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, format) ||
        !platform::replaceDurably(file, bytes)) {
        return platform::fail(harnesstexts::pictureNotWritten(file));
    }
    return {};
}
