/*
 * Decodes a worktree's diff from JSON and cuts its patch into typed lines per file. Decoding keeps
 * the patch as one text; lines() walks it on request, row by row, remembering the current file and
 * whether its first hunk has begun. That state decides whether a row such as "--- a/x" is a header
 * or a deleted line. The rows are views into a local copy of the patch, and each recorded line
 * owns its text.
 */
#include "HelvaneKit/canvas/WorktreeDiff.h"

#include "HelvaneKit/canvas/CanvasEquality.h"
#include "HelvaneKit/canvas/CanvasReading.h"
#include "HelvaneKit/canvas/CanvasRecordFields.h"
#include "HelvaneKit/contracts/WireReader.h"

namespace {

constexpr QStringView fileStart = u"diff --git ";

// git's extended header rows, which come before a file's first hunk: the
// ones every diff has, and those of mode changes, copies and binary files,
// whose text is no line of the file.
constexpr QStringView headerStarts[] = {
    u"+++",      u"---",      u"index ",     u"new file", u"deleted file",   u"similarity",   u"rename ",
    u"old mode", u"new mode", u"copy from ", u"copy to ", u"dissimilarity ", u"Binary files "};

bool isHeader(QStringView row) {
    return std::any_of(std::begin(headerStarts), std::end(headerStarts),
                       [row](QStringView start) { return row.startsWith(start); });
}

// The file a "diff --git a/<path> b/<path>" row starts. The two paths of a
// file that was not renamed are equal, which finds a path that itself holds
// " b/"; a renamed file's path is what follows the last " b/".
QString startedFile(QStringView row) {
    const QStringView names = row.sliced(fileStart.size());
    if (names.startsWith(u"a/") && names.size() % 2 == 1) {
        // For "a/x b/x" the length is 7 and half is 3: the old path is "x", the rest " b/x", and
        // the two agree. An odd length is needed because two equal halves have one space between
        // them.
        const qsizetype half = (names.size() - 1) / 2;
        const QStringView oldPath = names.sliced(2, half - 2);
        const QStringView rest = names.sliced(half);
        if (rest.startsWith(u" b/") && rest.sliced(3) == oldPath) {
            return oldPath.toString();
        }
    }
    // "a/old.txt b/new.txt" ends up here and gives "new.txt". A row without " b/" becomes its own
    // key, so its lines are still kept.
    const qsizetype separator = row.lastIndexOf(u" b/");
    return separator < 0 ? row.toString() : row.sliced(separator + 3).toString();
}

WorktreeDiff::Line typed(QStringView row) {
    if (row.startsWith(u"@@")) {
        // A hunk row keeps its whole text, whereas the other kinds lose the one marker character
        // in front.
        return {WorktreeDiff::LineKind::hunk, row.toString()};
    }
    WorktreeDiff::LineKind kind = WorktreeDiff::LineKind::context;
    if (row.startsWith(u'+')) {
        kind = WorktreeDiff::LineKind::add;
    } else if (row.startsWith(u'-')) {
        kind = WorktreeDiff::LineKind::del;
    }
    // Needs a row of at least one character; lines() skips empty rows before calling this.
    return {kind, row.sliced(1).toString()};
}

std::optional<bool> optionalBoolean(const WireValue& object, QStringView key) {
    const WireValue* value = object.find(key);
    // A value of another kind counts as absent, so a malformed flag does not fail the whole diff.
    if (value == nullptr || value->kind() != WireValue::Kind::boolean) {
        return std::nullopt;
    }
    return value->toBool();
}

}  // namespace

std::optional<WorktreeDiff::File> WorktreeDiff::File::decode(const WireValue& value) {
    CanvasRecordFields read(value);
    File file;
    file.path = read.text(u"path");
    const std::optional<qint64> added = read.optionalInteger(u"added");
    const std::optional<qint64> deleted = read.optionalInteger(u"deleted");
    file.binary = read.optionalBoolean(u"binary");
    // The two counts are read as optional, so their absence has to be tested here beside ok();
    // without it the dereferences below could read an empty optional.
    if (!read.ok() || !added || !deleted) {
        return std::nullopt;
    }
    file.added = *added;
    file.deleted = *deleted;
    return file;
}

std::optional<WorktreeDiff> WorktreeDiff::decode(QByteArrayView json) {
    const platform::Result<WireValue> document = WireReader::read(json);
    if (!document) {
        return std::nullopt;
    }
    return decode(*document);
}

std::optional<WorktreeDiff> WorktreeDiff::decode(const WireValue& value) {
    std::optional<QString> branch = CanvasReading::str(value, u"branch");
    std::optional<QString> base = CanvasReading::str(value, u"base");
    if (!branch || !base) {
        return std::nullopt;
    }
    WorktreeDiff diff;
    diff.branch = std::move(*branch);
    diff.base = std::move(*base);
    diff.files = CanvasReading::records<File>(value, u"files");
    // A diff without totals still decodes, with 0 in their place; the totals are not summed from
    // the files.
    diff.added = CanvasReading::integer(value, u"added").value_or(0);
    diff.deleted = CanvasReading::integer(value, u"deleted").value_or(0);
    diff.patch = CanvasReading::str(value, u"patch");
    diff.truncated = optionalBoolean(value, u"truncated");
    diff.uncommitted = optionalBoolean(value, u"uncommitted");
    return diff;
}

QHash<QString, std::vector<WorktreeDiff::Line>> WorktreeDiff::lines(qint64 limit) const {
    QHash<QString, std::vector<Line>> byFile;
    if (limit <= 0) {
        return byFile;
    }
    // The copy has to outlive the loop, because the split rows point into it. A missing patch
    // splits into one empty row, which is skipped.
    const QString text = patch.value_or(QString());
    std::optional<QString> current;
    bool inHunks = false;
    for (QStringView row : QStringView(text).split(u'\n')) {
        if (row.startsWith(fileStart)) {
            current = startedFile(row);
            // Each file starts with headers again, so the state of the file before must not carry
            // over.
            inHunks = false;
            continue;
        }
        // Rows ahead of the first file row belong to no file. An empty row has no marker to cut
        // off, and the text after the last line break is one too.
        if (!current || row.isEmpty()) {
            continue;
        }
        if (row.startsWith(u"@@")) {
            // From here on header texts are content: a deleted line "-- note" appears as "---
            // note" and would be lost if isHeader were still asked.
            inHunks = true;
        } else if (!inHunks && isHeader(row)) {
            continue;
        }
        // Looked up with constFind because operator[] would create an entry for a file without
        // recorded lines.
        const auto recorded = byFile.constFind(*current);
        if (recorded != byFile.constEnd() && qint64(recorded->size()) >= limit) {
            // Goes on rather than stopping, since later files have their own count. With limit 2,
            // the rows "@@ -1 +1 @@", "-a" and "+b" keep the hunk row and the deleted "a".
            continue;
        }
        byFile[*current].push_back(typed(row));
    }
    return byFile;
}

bool WorktreeDiff::File::operator==(const File& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}

bool WorktreeDiff::operator==(const WorktreeDiff& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}
