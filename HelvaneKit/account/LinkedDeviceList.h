#pragma once

#include "HelvaneKit/account/AccountReplies.h"
#include "HelvaneKit/link/LinkedDevice.h"

#include <vector>

// The account's devices as the server lists them under "devices", read
// whole or not at all, in the server's order.
struct LinkedDeviceList {
    std::vector<LinkedDevice> devices;
};

template <>
struct ReplyReading<LinkedDeviceList> {
    static platform::Result<LinkedDeviceList, DecodingError> read(QByteArrayView body);
};
