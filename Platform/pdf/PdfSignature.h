#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform {

// Whether a file is a PDF, judged as PDF readers judge it: by the header
// "%PDF-" within the file's first 1024 bytes (readers allow bytes before it,
// as some mail and download gateways add), whatever the file is named. A
// download saved as "report" or "slides.bin" is a PDF; a text file named
// "notes.pdf" is not. Only a file that cannot be read is judged by its name.
// Reads at most 1024 bytes, only from a regular file (never waits on a
// named pipe or a device); thread-safe.
class PdfSignature {
public:
    static constexpr qsizetype searched = 1024;

    enum class Content {
        pdf,
        // A regular file of no bytes.
        empty,
        // Bytes without the header.
        other,
        // Missing, not a regular file, or not readable.
        unread,
    };

    // Whether the whole header lies within the first `searched` bytes.
    static bool in(QByteArrayView opening);
    // What the file at path holds.
    static Content of(const QString& path);
    // A PDF by what it holds; by a ".pdf" name when it cannot be read.
    static bool isPdf(const QString& path);
    // Named as a PDF (its extension is "pdf" in any case).
    static bool namedPdf(const QString& path);
};

}  // namespace platform
