#pragma once

#include "Cuewell/works/FileStart.h"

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
    // Bytes of a file read at most: a call takes at most a few hundred
    // thousand characters of all its files, so nothing it could use is lost,
    // and a file of gigabytes never comes into memory.
    static constexpr qint64 readLimit = 8 * 1024 * 1024;

    // The text of the bytes, without the byte order mark; none for binary
    // bytes and for a byte order mark whose encoding the bytes then break.
    static std::optional<QString> decode(const QByteArray& bytes);

    // The text of a file's first readLimit bytes (the whole file when it is
    // no larger), a character cut in two at the limit left out; a longer file
    // is noted in the log. None when it cannot be opened or its bytes do not
    // decode.
    static std::optional<QString> read(const QString& path);

    // The first readLimit bytes of a file, the whole file when it is no
    // larger; a longer file is noted in the log. None when it cannot be
    // opened or read.
    static std::optional<FileStart> opening(const QString& path);

    // The bytes up to the last whole character of the encoding their byte
    // order mark names (UTF-8 without one): what is left when the rest of a
    // text was cut off.
    static QByteArray wholeCharacters(const QByteArray& bytes);
};
