#pragma once

#include "HelvaneKit/contracts/WireValue.h"

#include <QByteArrayView>

#include <functional>

// Logs and ledgers kept as UTF-8 text, one JSON object per line. Reading is
// forgiving: empty lines, lines that are not JSON and lines whose value is
// not an object are skipped, and the lines around them still count.
class JsonLines {
public:
    JsonLines() = delete;

    // Calls visit with the object of each usable line, in order.
    static void forEachObject(QByteArrayView text, const std::function<void(const WireValue&)>& visit);
};
