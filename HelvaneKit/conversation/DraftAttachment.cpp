/*
 * Derives what a chip shows from the attachment's kind and content: a file is described by its
 * path alone, without opening it, and pasted text by its line count.
 */
#include "HelvaneKit/conversation/DraftAttachment.h"

#include "HelvaneKit/conversation/PathName.h"

#include <QHashFunctions>

#include <array>

namespace {

constexpr std::array<QStringView, 7> imageExtensions{u"png", u"jpg", u"jpeg", u"gif", u"heic", u"webp", u"tiff"};

}  // namespace

QString DraftAttachment::title() const {
    if (kind == file) {
        return pathname::lastComponent(content);
    }
    return QStringLiteral("Pasted text · %1 lines").arg(lineCount(content));
}

bool DraftAttachment::isImage() const {
    if (kind != file) {
        return false;
    }
    const QString extension = pathname::extension(content).toLower();
    for (const QStringView image : imageExtensions) {
        if (extension == image) {
            return true;
        }
    }
    return false;
}

qsizetype DraftAttachment::lineCount(QStringView text) {
    qsizetype lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "a\nb" counts 2 lines and "a\r\nb" counts 1. Empty text counts 1, and a trailing line
        // feed adds a line. The test for index 0 keeps the look-back inside the text.
        if (text.at(i) == u'\n' && (i == 0 || text.at(i - 1) != u'\r')) {
            ++lines;
        }
    }
    return lines;
}

size_t qHash(const DraftAttachment& attachment, size_t seed) {
    return qHashMulti(seed, attachment.id, static_cast<int>(attachment.kind), attachment.content);
}
