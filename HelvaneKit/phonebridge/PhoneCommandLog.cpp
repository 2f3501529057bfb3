#include "HelvaneKit/phonebridge/PhoneCommandLog.h"

#include "HelvaneKit/link/DirectCoding.h"
#include "HelvaneKit/phonebridge/PhoneCommandPolicy.h"
#include "Platform/files/AppendOnlyFile.h"
#include "Platform/files/PrivateFolders.h"
#include "Platform/files/TailLines.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

void PhoneCommandLog::append(const PhoneCommandLogEntry& entry) const {
    const QByteArray line = DirectCoding::encodeBody(entry) + '\n';
    [[maybe_unused]] const auto folder = platform::createPrivateFolders(QFileInfo(url_).absolutePath());
    [[maybe_unused]] const auto written = platform::appendToFile(url_, line);
}

std::vector<PhoneCommandLogEntry> PhoneCommandLog::entries(qsizetype limit) const {
    if (limit <= 0) {
        return {};
    }
    const QList<QByteArray> lines = platform::lastLines(url_, 2 * limit);
    std::vector<PhoneCommandLogEntry> newest;
    QSet<QString> seen;
    for (auto line = lines.crbegin(); line != lines.crend() && qsizetype(newest.size()) < limit; ++line) {
        const platform::Result<PhoneCommandLogEntry, DecodingError> entry =
            DirectCoding::decodeBody<PhoneCommandLogEntry>(*line);
        if (entry && !seen.contains(entry->id)) {
            seen.insert(entry->id);
            newest.push_back(entry.value());
        }
    }
    return newest;
}

QStringList PhoneCommandLog::recentFolders(const QStringList& allowed, qsizetype limit) const {
    QStringList folders;
    for (const PhoneCommandLogEntry& entry : entries(200)) {
        if (folders.size() >= limit) {
            break;
        }
        if (!entry.exit || folders.contains(entry.folder)) {
            continue;
        }
        const bool inAllowed = std::any_of(allowed.cbegin(), allowed.cend(), [&](const QString& root) {
            return PhoneCommandPolicy::inside(entry.folder, root);
        });
        if (inAllowed) {
            folders.append(entry.folder);
        }
    }
    return folders;
}
