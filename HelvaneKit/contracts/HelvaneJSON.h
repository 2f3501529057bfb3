#pragma once

#include "HelvaneKit/contracts/CanonicalJson.h"
#include "HelvaneKit/contracts/WireReader.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QByteArrayView>

// The JSON configuration of the platform's wire records. A record type T
// offers `WireValue toWire() const` and `static Result<T> fromWire(const
// WireValue&)`; the encoder writes it canonically (sorted keys, compact,
// "/" escaped, no key conversion, non-finite numbers refused), the decoder
// reads it strictly with its key table, converting no key styles.
class HelvaneJSON {
public:
    HelvaneJSON() = delete;

    class Encoder {
    public:
        template <typename T>
        platform::Result<QByteArray> encode(const T& value) const {
            return CanonicalJson::write(value.toWire());
        }
    };

    class Decoder {
    public:
        WireReader::Limits limits;

        template <typename T>
        platform::Result<T> decode(QByteArrayView json) const {
            const auto wire = WireReader::read(json, limits);
            if (!wire) {
                return wire.error();
            }
            return T::fromWire(*wire);
        }
    };

    // Each call gives a fresh encoder or decoder; none is shared.
    static Encoder encoder() { return Encoder{}; }
    static Decoder decoder() { return Decoder{}; }
};
