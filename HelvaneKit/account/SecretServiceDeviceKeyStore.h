#pragma once

#include "HelvaneKit/link/DeviceKeyStore.h"
#include "Platform/keychain/KeyStore.h"

#include <QMap>

#include <coroutine>
#include <deque>

// The device's entries ("signing", "hpke", "device_id", "paired_peers" …)
// kept together in one keyring item: account "identity-v2" under the
// store's service, labelled "Helvane device identity", holding a JSON object
// of standard-Base64 values. An item of the earlier layout (one keyring item
// per entry) is moved into it when it is first missed.
//
// The item is read again before every change and written back merged, so
// two store objects, or two programs, keep each other's entries; when that
// read fails the change fails and nothing is replaced. Operations of one
// store object run one at a time in the order they were made.
class SecretServiceDeviceKeyStore final : public DeviceKeyStore {
public:
    static constexpr QStringView account = u"identity-v2";
    static constexpr QStringView label = u"Helvane device identity";

    SecretServiceDeviceKeyStore(platform::KeyStore& keychain, QString service);

    QCoro::Task<platform::KeyringResult<std::optional<QByteArray>>> load(QString item) override;
    QCoro::Task<platform::KeyringOutcome> save(QString item, QByteArray bytes) override;
    QCoro::Task<platform::KeyringOutcome> remove(QString item) override;
    // Saves several entries in one write: all of them or none.
    QCoro::Task<platform::KeyringOutcome> saveAll(QMap<QString, QByteArray> entries) override;

private:
    using Entries = QMap<QString, QByteArray>;

    // One operation at a time: co_await turn() before, finish() after.
    struct Turn {
        SecretServiceDeviceKeyStore& store;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> waiting);
        void await_resume() const noexcept {}
    };
    Turn turn() { return Turn{*this}; }
    void finish();

    // The whole map as the keyring holds it now, after moving entries of the
    // earlier layout in when there is no readable item.
    QCoro::Task<platform::KeyringResult<Entries>> readAll();
    QCoro::Task<platform::KeyringResult<std::optional<Entries>>> readItem();
    QCoro::Task<platform::KeyringResult<Entries>> migrateLegacy();
    QCoro::Task<platform::KeyringOutcome> write(const Entries& entries);

    platform::KeyStore& keychain_;
    QString service_;
    bool busy_ = false;
    std::deque<std::coroutine_handle<>> waiting_;
};
