#pragma once

#include "HelvaneKit/contracts/CanonicalJson.h"
#include "HelvaneKit/contracts/WireReader.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QByteArrayView>

// The JSON text of a project's sharing records: read by the wire core's
// strict reader and then by the record's own key table, written compact
// with sorted keys.
namespace sharingjson {

template <typename Record>
platform::Result<Record> read(QByteArrayView json) {
    platform::Result<WireValue> wire = WireReader::read(json);
    if (!wire) {
        return wire.error();
    }
    return Record::fromWire(*wire);
}

inline platform::Result<QByteArray> write(const WireValue& object) {
    return CanonicalJson::write(object);
}

}  // namespace sharingjson
