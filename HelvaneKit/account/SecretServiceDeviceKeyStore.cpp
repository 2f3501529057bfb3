/*
 * Keeps a map of named byte entries in a single keyring item as JSON with Base64 values. Each
 * public operation takes a turn, reads the whole map through readAll(), changes or searches it,
 * and gives the turn back with finish(). When readItem() yields no map, readAll() falls back to
 * migrateLegacy(), so even a load may write to the keyring. The turn is needed because every step
 * awaits the keyring, and interleaved read and write pairs would lose entries.
 */
#include "HelvaneKit/account/SecretServiceDeviceKeyStore.h"

#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/crypto/SecretBytes.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The entries the earlier layout kept as one keyring item each.
constexpr const char16_t* legacyEntries[] = {u"signing", u"hpke", u"device_id"};

// The entries of the item's JSON object; nothing when it is not an object
// of strings. Members that are not Base64 are left out.
std::optional<QMap<QString, QByteArray>> entriesOfIdentityItem(const QByteArray& data) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    QMap<QString, QByteArray> entries;
    for (auto member = object.begin(); member != object.end(); ++member) {
        // One value that is not a string rejects the whole object, while a string that fails to
        // decode costs only its own entry.
        if (!member.value().isString()) {
            return std::nullopt;
        }
        if (std::optional<QByteArray> bytes = Base64::decode(member.value().toString())) {
            entries.insert(member.key(), *bytes);
        }
    }
    return entries;
}

}  // namespace

SecretServiceDeviceKeyStore::SecretServiceDeviceKeyStore(platform::KeyStore& keychain, QString service)
    : keychain_(keychain), service_(std::move(service)) {}

// Takes a free turn at once without suspending; otherwise the coroutine suspends and
// await_suspend() puts it at the back of the queue.
bool SecretServiceDeviceKeyStore::Turn::await_ready() const noexcept {
    if (store.busy_) {
        return false;
    }
    store.busy_ = true;
    return true;
}

void SecretServiceDeviceKeyStore::Turn::await_suspend(std::coroutine_handle<> waiting) {
    store.waiting_.push_back(waiting);
}

// Passes the turn to the longest waiting operation. busy_ stays true during the handover, so a
// newcomer cannot slip in between. Every path that took a turn must call this once, or later
// operations wait forever.
void SecretServiceDeviceKeyStore::finish() {
    if (waiting_.empty()) {
        busy_ = false;
        return;
    }
    const std::coroutine_handle<> next = waiting_.front();
    // Removed before resuming, because the resumed operation runs inside this call and may reach
    // finish() itself.
    waiting_.pop_front();
    next.resume();
}

QCoro::Task<platform::KeyringResult<std::optional<QByteArray>>> SecretServiceDeviceKeyStore::load(QString item) {
    co_await turn();
    const platform::KeyringResult<Entries> entries = co_await readAll();
    // The map is a local copy, so the turn can be given back before the lookup.
    finish();
    if (!entries) {
        co_return entries.error();
    }
    const auto found = entries->constFind(item);
    co_return found == entries->cend() ? std::optional<QByteArray>() : std::optional<QByteArray>(*found);
}

QCoro::Task<platform::KeyringOutcome> SecretServiceDeviceKeyStore::save(QString item, QByteArray bytes) {
    Entries entry;
    entry.insert(item, bytes);
    co_return co_await saveAll(std::move(entry));
}

QCoro::Task<platform::KeyringOutcome> SecretServiceDeviceKeyStore::saveAll(QMap<QString, QByteArray> entries) {
    co_await turn();
    platform::KeyringResult<Entries> merged = co_await readAll();
    if (!merged) {
        finish();
        co_return merged.error();
    }
    // New values replace stored ones of the same name and the others stay: saving device_id over a
    // stored signing and hpke writes all three.
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        merged.value().insert(entry.key(), entry.value());
    }
    const platform::KeyringOutcome written = co_await write(*merged);
    finish();
    co_return written;
}

QCoro::Task<platform::KeyringOutcome> SecretServiceDeviceKeyStore::remove(QString item) {
    co_await turn();
    platform::KeyringResult<Entries> rest = co_await readAll();
    if (!rest) {
        finish();
        co_return rest.error();
    }
    rest.value().remove(item);
    platform::KeyringOutcome outcome;
    // When the last entry goes, the keyring item itself is deleted rather than written as an empty
    // object. Removing an unknown name from a map with entries writes the same map back.
    if (!rest->isEmpty()) {
        outcome = co_await write(*rest);
    } else if (const platform::KeyringResult<bool> removed = co_await keychain_.remove(service_, account.toString());
               !removed) {
        outcome = removed.error();
    }
    finish();
    co_return outcome;
}

// An error and a missing item are kept apart: a failed read is returned as it is, and only a
// successful read without a usable map leads to the legacy entries.
QCoro::Task<platform::KeyringResult<SecretServiceDeviceKeyStore::Entries>> SecretServiceDeviceKeyStore::readAll() {
    const platform::KeyringResult<std::optional<Entries>> item = co_await readItem();
    if (!item) {
        co_return item.error();
    }
    if (*item) {
        co_return **item;
    }
    co_return co_await migrateLegacy();
}

QCoro::Task<platform::KeyringResult<std::optional<SecretServiceDeviceKeyStore::Entries>>>
SecretServiceDeviceKeyStore::readItem() {
    platform::KeyringResult<std::optional<QByteArray>> data = co_await keychain_.read(service_, account.toString());
    if (!data) {
        co_return data.error();
    }
    if (!*data) {
        co_return std::optional<Entries>();
    }
    std::optional<Entries> entries = entriesOfIdentityItem(**data);
    // The raw JSON holds the same secrets as the entries, so it is wiped as soon as it has been
    // parsed.
    SecretBytes::wipe(*data.value());
    co_return entries;
}

QCoro::Task<platform::KeyringResult<SecretServiceDeviceKeyStore::Entries>>
SecretServiceDeviceKeyStore::migrateLegacy() {
    Entries found;
    for (const char16_t* entry : legacyEntries) {
        const QString name = QString::fromUtf16(entry);
        const platform::KeyringResult<std::optional<QByteArray>> data = co_await keychain_.read(service_, name);
        // One failed read stops the migration before anything is written. A partial item would
        // count as the whole identity from then on, and the entry that could not be read would be
        // ignored.
        if (!data) {
            co_return data.error();
        }
        if (*data) {
            found.insert(name, **data);
        }
    }
    // Write first, delete after: a failed write leaves the old items as the source for the next
    // attempt, and the caller still gets the entries found.
    if (found.isEmpty() || !co_await write(found)) {
        // The earlier items stay where they are until a write succeeds.
        co_return found;
    }
    for (const char16_t* entry : legacyEntries) {
        // A legacy item left behind is read no more: the new item wins.
        (void)co_await keychain_.remove(service_, QString::fromUtf16(entry));
    }
    co_return found;
}

QCoro::Task<platform::KeyringOutcome> SecretServiceDeviceKeyStore::write(const Entries& entries) {
    QJsonObject object;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        object.insert(entry.key(), Base64::encode(entry.value()));
    }
    // Held in a named variable so that the serialised secrets can be wiped once the keyring write
    // has finished, whether it succeeded or not.
    QByteArray data = QJsonDocument(object).toJson(QJsonDocument::Compact);
    const platform::KeyringOutcome written =
        co_await keychain_.write(service_, account.toString(), data, label.toString());
    SecretBytes::wipe(data);
    co_return written;
}
