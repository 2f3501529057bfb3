#pragma once

#include "Platform/keychain/KeyringFailure.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>

#include <optional>

// The device's secret store, item by item: the action key, the pinned
// peers, the device id. A store that cannot be read says so, with the kind
// of the keyring's failure, so that a locked keychain is never taken for an
// empty one. Calls are asynchronous,
// like the keychain under them.
class DeviceKeyStore {
public:
    virtual ~DeviceKeyStore() = default;
    virtual QCoro::Task<platform::KeyringResult<std::optional<QByteArray>>> load(QString item) = 0;
    virtual QCoro::Task<platform::KeyringOutcome> save(QString item, QByteArray bytes) = 0;
    virtual QCoro::Task<platform::KeyringOutcome> remove(QString item) = 0;
    // Saves several items together: all of them or, on a failure, none.
    virtual QCoro::Task<platform::KeyringOutcome> saveAll(QMap<QString, QByteArray> items) = 0;
};
