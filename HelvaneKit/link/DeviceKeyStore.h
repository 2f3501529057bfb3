#pragma once

#include "Platform/result/Result.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The device's secret store, item by item: the action key, the pinned
// peers, the device id. A store that cannot be read says so, so that a
// locked keychain is never taken for an empty one.
class DeviceKeyStore {
public:
    virtual ~DeviceKeyStore() = default;
    virtual platform::Result<std::optional<QByteArray>> load(const QString& item) = 0;
    virtual platform::Outcome<> save(const QString& item, const QByteArray& bytes) = 0;
    virtual platform::Outcome<> remove(const QString& item) = 0;
};
