#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Cuts a command's output into pieces that never split a UTF-8 character.
class OutputChunker {
public:
    OutputChunker() = delete;

    // The most bytes of output one message carries.
    static constexpr qsizetype chunkBytes = 8192;

    struct Split {
        QByteArray send;
        QByteArray rest;
        bool operator==(const Split&) const = default;
    };

    // At most `max` bytes to send now, cut before a character rather than
    // inside one. Unless `final`, a character whose last bytes have not
    // arrived yet waits in the rest; with `final` it is sent as it is.
    static Split split(QByteArrayView data, qsizetype max, bool final);
};
