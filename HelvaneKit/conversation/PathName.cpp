/*
 * Takes the last component of a path, and the extension of that component, by searching backward
 * for a slash and a dot.
 */
#include "HelvaneKit/conversation/PathName.h"

namespace pathname {

QString lastComponent(QStringView path) {
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == u'/') {
        --end;
    }
    const QStringView trimmed = path.first(end);
    if (trimmed == u"/") {
        return trimmed.toString();
    }
    // Without a slash lastIndexOf gives -1, so sliced(0) keeps the whole text.
    const qsizetype slash = trimmed.lastIndexOf(u'/');
    return trimmed.sliced(slash + 1).toString();
}

QString extension(QStringView path) {
    const QString name = lastComponent(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || dot == name.size() - 1) {
        return {};
    }
    return name.sliced(dot + 1);
}

}  // namespace pathname
