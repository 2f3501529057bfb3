#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Decodes the bytes of a file that is meant to be plain text. A byte order
// mark names the encoding (UTF-8, UTF-16 or UTF-32, either byte order); bytes
// without one that hold a zero byte are binary; the rest are UTF-8 when they
// are valid UTF-8 and otherwise Windows-1254, the Turkish code page, whose
// every byte decodes. Pure and thread-safe: call it off the GUI thread for
// large files.
class TextFileReading {
public:
    // The text of the bytes, without the byte order mark; none for binary
    // bytes and for a byte order mark whose encoding the bytes then break.
    static std::optional<QString> decode(const QByteArray& bytes);

    // The text of a file read whole; none when it cannot be opened or its
    // bytes do not decode.
    static std::optional<QString> read(const QString& path);
};
