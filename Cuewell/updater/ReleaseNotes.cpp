/*
 * Turns the notes file into one entry per version and picks those to show after an update. The
 * text is read in one pass, with the last entry in the list as the one that bullets go to.
 */
#include "Cuewell/updater/ReleaseNotes.h"

#include "Cuewell/updater/ReleaseVersion.h"

#include <QFile>
#include <QStringDecoder>

namespace {

QString trimmedOfSpacesAndTabs(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text[start])) {
        ++start;
    }
    while (end > start && blank(text[end - 1])) {
        --end;
    }
    return text.mid(start, end - start).toString();
}

}  // namespace

QList<ReleaseNotes> ReleaseNotes::parse(const QString& text) {
    QList<ReleaseNotes> notes;
    for (QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (line.startsWith(u"## ")) {
            notes.append({trimmedOfSpacesAndTabs(line.mid(3)), {}});
        } else if (line.startsWith(u"- ") && !notes.isEmpty()) {
            notes.last().lines.append(line.mid(2).toString());
        }
    }
    return notes;
}

QList<ReleaseNotes> ReleaseNotes::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Stateless, so a character cut off at the end of the file counts as an error instead of
    // waiting for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(file.readAll());
    // Asked only after the conversion to QString above, which is what does the decoding.
    if (utf8.hasError()) {
        return {};
    }
    return parse(text);
}

QList<ReleaseNotes> ReleaseNotes::between(const QList<ReleaseNotes>& all, const QString& since,
                                          const QString& running) {
    QList<ReleaseNotes> kept;
    for (const ReleaseNotes& entry : all) {
        if (kept.size() == most) {
            break;
        }
        // With since 1.2 and running 1.4, entries 1.4 and 1.3 are kept, 1.5 and 1.2 are not.
        if (ReleaseVersion::isNewer(entry.version, since) && !ReleaseVersion::isNewer(entry.version, running)) {
            kept.append(entry);
        }
    }
    return kept;
}
