#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One version's lines of the release notes.
struct ReleaseNotes {
    // The version its heading names; also what tells two apart.
    QString version;
    // The bullet lines under the heading, in file order, without "- ".
    QStringList lines;

    bool operator==(const ReleaseNotes&) const = default;

    // The notes in a text: a line beginning "## " starts a version (the rest
    // of the line, spaces and tabs trimmed), a line beginning "- " adds the
    // rest of it, exactly as written, to the latest version; every other
    // line is passed over, and so are bullets before the first heading.
    // Lines end at a line feed, a carriage return before it included.
    static QList<ReleaseNotes> parse(const QString& text);
    // The notes of the file at path (the built-in resource by default);
    // none when it is missing or not UTF-8.
    static QList<ReleaseNotes> read(const QString& path = resource());
    // The first `most` of the versions newer than `since` and not newer than
    // `running`, in file order.
    static QList<ReleaseNotes> between(const QList<ReleaseNotes>& all, const QString& since, const QString& running);
    static constexpr int most = 5;

    static QString resource() { return QStringLiteral(":/RELEASE_NOTES.md"); }
};
