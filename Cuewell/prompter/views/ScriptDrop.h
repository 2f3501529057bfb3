#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Files dropped on the panel in script mode before a call become the text
// to read aloud: their texts, trimmed, follow the current script after a
// blank line each. A drop with no text in any file leaves the script alone
// and says so.
namespace scriptdrop {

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

}  // namespace scriptdrop
