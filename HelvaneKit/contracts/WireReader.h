#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QByteArrayView>

// The strict JSON reader of wire records (RFC 8259, UTF-8). It keeps
// integers, floats and Booleans apart and refuses, with a readable reason
// and the byte offset, everything a lenient reader would guess at: invalid
// UTF-8, unpaired surrogates, control characters in text, a repeated key in
// one object, leading zeros, trailing content, input larger than the size
// limit and values nested deeper than the depth limit.
class WireReader {
public:
    struct Limits {
        qsizetype maxBytes = 64 * 1024 * 1024;
        int maxDepth = 256;
    };

    static platform::Result<WireValue> read(QByteArrayView json);
    static platform::Result<WireValue> read(QByteArrayView json, Limits limits);
};
