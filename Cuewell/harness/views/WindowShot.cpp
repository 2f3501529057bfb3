#include "Cuewell/harness/views/WindowShot.h"

#include "Cuewell/harness/HarnessTexts.h"
#include "Platform/images/PictureFile.h"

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
    if (!platform::writePicture(picture, file, format, platform::Readers::owner)) {
        return platform::fail(harnesstexts::pictureNotWritten(file));
    }
    return {};
}
