#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Files dropped on the panel in script mode before a call become the text
// to read aloud: their texts, trimmed, follow the current script after a
// blank line each. A drop with no text in any file leaves the script alone
// and says so.
namespace scriptdrop {

// A plain text file larger than this is no script: it gives no text, unread.
constexpr qint64 largest = 8 * 1024 * 1024;

struct Outcome {
    // The new script; none when the drop held no text.
    std::optional<QString> script;
    // What the status line says instead; none when the script changed.
    std::optional<QString> status;
    bool operator==(const Outcome&) const = default;
};

// The status sentence of a drop without text.
QString noText();
// The script after a drop of files whose texts (in drop order) are given.
Outcome join(const QString& script, const QStringList& texts);

// The text of one dropped file: a PDF's text (a PDF told by what it holds,
// whatever its name, DocumentText::asPdf), or plain text decoded by its
// byte order mark, as UTF-8 or as Windows-1254; empty for a file that
// cannot be read, a plain file that holds a zero byte (binary) or is larger
// than `largest`. Runs on any thread.
QString textOf(const QString& path);
// The texts of dropped files, in drop order.
QStringList textsOf(const QStringList& paths);

}  // namespace scriptdrop
