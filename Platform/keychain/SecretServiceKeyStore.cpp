/*
 * Turns each keychain call into blocking libsecret work on a worker thread and hands the answer
 * back to the waiting coroutine. A public method starts its work through withDeadline, which pairs
 * it with a timer; both share one Call, whose cancellable lets the timer abandon whatever
 * libsecret call is in progress. On the worker, reading, storing and deleting all begin by finding
 * the matching items and unlocking them. Errors from libsecret pass through failureOf, which looks
 * at the cancellation first and at the error's domain and code second.
 */
#include "Platform/keychain/SecretServiceKeyStore.h"

// GLib's headers name struct members "signals", which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "Platform/clock/Clock.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <memory>

namespace platform {

namespace {

// The product's generic-password items. The schema's name is stored with
// each item, so other programs' items with the same attributes never match.
const SecretSchema* itemSchema() {
    // Static, because the returned pointer must stay valid after the function ends. The entry with
    // the null name closes the attribute list.
    static const SecretSchema schema = {"app.cuewell.GenericPassword",
                                        SECRET_SCHEMA_NONE,
                                        {
                                            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        },
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using OwnedError = std::unique_ptr<GError, ErrorFree>;

struct ObjectFree {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using OwnedService = std::unique_ptr<SecretService, ObjectFree>;
using OwnedCollection = std::unique_ptr<SecretCollection, ObjectFree>;

// Drops one reference per entry as well as the list itself, so it fits only lists that own their
// entries. GLib's empty list is a null pointer, so an OwnedItems that tests false means that no
// item matched.
struct ListFree {
    void operator()(GList* list) const { g_list_free_full(list, g_object_unref); }
};
using OwnedItems = std::unique_ptr<GList, ListFree>;

struct TableFree {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
using OwnedAttributes = std::unique_ptr<GHashTable, TableFree>;

// One call's way to be abandoned: the deadline cancels it, and while the
// desktop asks the user to unlock, the longer deadline applies.
struct Call {
    // The timer's callback and the worker's task each hold the Call through a shared pointer, so
    // the cancellable is released only when the last of them lets go.
    Call() : cancellable(g_cancellable_new()) {}
    ~Call() { g_object_unref(cancellable); }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    GCancellable* cancellable;
    // Written on the worker around the unlock request and read by the deadline's callback on
    // another thread, hence atomic.
    std::atomic<bool> unlocking{false};
    // Keeps what unlocking was at the moment of cancelling. By the time the worker builds its
    // failure, unlock has already set unlocking back to false, so that flag could no longer tell
    // the two cases apart.
    std::atomic<bool> cancelledWhileUnlocking{false};
    // The limit quoted in the timeout sentence.
    std::chrono::milliseconds answerLimit{};
};
using SharedCall = std::shared_ptr<Call>;

// The attributes of one item, as UTF-8 kept alive for the call.
struct Attributes {
    QByteArray service;
    QByteArray account;
};

using Kind = KeyringFailure::Kind;

// libsecret tells GLib the D-Bus names of its errors (an item locked, one
// gone) when its error domain is first asked for; asked before the first
// call, the service's refusals by those names arrive with their own codes.
GQuark secretErrors() {
    static const GQuark domain = SECRET_ERROR;
    return domain;
}

// What kind of failure the keyring's error is, by its domain and code.
Kind kindOf(const GError* error) {
    // failureOf can arrive here with no error, for instance when a store call reports failure
    // without setting one.
    if (!error) {
        return Kind::unavailable;
    }
    if (error->domain == secretErrors()) {
        switch (error->code) {
        case SECRET_ERROR_IS_LOCKED:
            return Kind::locked;
        case SECRET_ERROR_NO_SUCH_OBJECT:
            return Kind::missing;
        default:
            return Kind::refused;
        }
    }
    if (error->domain == G_DBUS_ERROR) {
        switch (error->code) {
        // The codes down to SPAWN_NO_MEMORY share one meaning for callers: the bus or the service
        // could not be reached or started, so nobody was there to ask.
        case G_DBUS_ERROR_SERVICE_UNKNOWN:
        case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
        case G_DBUS_ERROR_NO_SERVER:
        case G_DBUS_ERROR_DISCONNECTED:
        case G_DBUS_ERROR_FILE_NOT_FOUND:
        case G_DBUS_ERROR_BAD_ADDRESS:
        case G_DBUS_ERROR_SPAWN_EXEC_FAILED:
        case G_DBUS_ERROR_SPAWN_FORK_FAILED:
        case G_DBUS_ERROR_SPAWN_CHILD_EXITED:
        case G_DBUS_ERROR_SPAWN_CHILD_SIGNALED:
        case G_DBUS_ERROR_SPAWN_FAILED:
        case G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND:
        case G_DBUS_ERROR_SPAWN_SERVICE_INVALID:
        case G_DBUS_ERROR_SPAWN_FILE_INVALID:
        case G_DBUS_ERROR_SPAWN_NO_MEMORY:
            return Kind::unavailable;
        case G_DBUS_ERROR_ACCESS_DENIED:
        case G_DBUS_ERROR_AUTH_FAILED:
            return Kind::denied;
        case G_DBUS_ERROR_NO_REPLY:
        case G_DBUS_ERROR_TIMEOUT:
        case G_DBUS_ERROR_TIMED_OUT:
            return Kind::timedOut;
        case G_DBUS_ERROR_UNKNOWN_OBJECT:
            return Kind::missing;
        default:
            return Kind::refused;
        }
    }
    if (error->domain == G_IO_ERROR) {
        switch (error->code) {
        // A refusal by a name no library has told GLib of.
        case G_IO_ERROR_DBUS_ERROR:
            return Kind::refused;
        case G_IO_ERROR_TIMED_OUT:
            return Kind::timedOut;
        // No session bus to reach: its address is unset or nothing listens
        // there.
        default:
            // A cancelled call's error also belongs to this domain, but it doesn't get this far:
            // failureOf settles cancellation before it asks for the kind.
            return Kind::unavailable;
        }
    }
    return Kind::refused;
}

// The sentence of each kind, with the keyring's own words after it.
QString sentenceOf(Kind kind, const QString& detail) {
    QString sentence;
    switch (kind) {
    case Kind::locked:
        // Returns at once, so the locked sentence is the same wherever it is produced and never
        // carries the keyring's detail.
        return SecretServiceKeyStore::lockedText();
    case Kind::timedOut:
        sentence = QStringLiteral("The keyring didn't answer in time");
        break;
    case Kind::unavailable:
        sentence = QStringLiteral("The keyring didn't answer");
        break;
    case Kind::denied:
        sentence = QStringLiteral("The keyring denied access");
        break;
    case Kind::missing:
        sentence = QStringLiteral("The keyring item is gone");
        break;
    case Kind::refused:
        sentence = QStringLiteral("The keyring refused");
        break;
    }
    // With the detail "no such session" a refusal reads "The keyring refused: no such session";
    // with an empty detail it reads "The keyring refused."
    return detail.isEmpty() ? sentence + u'.' : sentence + QStringLiteral(": ") + detail;
}

KeyringFailure failureOf(const GError* error, const Call& call) {
    // Cancellation is tested before the error, because the error of a cancelled call says only
    // that it was cancelled. The deadline is the one thing that cancels, so the cause is either a
    // prompt left open or a keyring that stayed silent.
    if (g_cancellable_is_cancelled(call.cancellable)) {
        return call.cancelledWhileUnlocking
                   ? keyringFailure(Kind::locked, SecretServiceKeyStore::lockedText())
                   : keyringFailure(Kind::timedOut, SecretServiceKeyStore::silentText(call.answerLimit));
    }
    const Kind kind = kindOf(error);
    return keyringFailure(kind, sentenceOf(kind, error ? QString::fromUtf8(error->message).trimmed() : QString()));
}

KeyringFailure stillLocked() {
    return keyringFailure(Kind::locked, SecretServiceKeyStore::lockedText());
}

KeyringResult<OwnedService> serviceFor(Call& call) {
    secretErrors();
    GError* raw = nullptr;
    // Opens the session for passing secrets along with the connection, so a failure to set it up
    // shows here and not halfway through a read or a write.
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, call.cancellable, &raw);
    const OwnedError error(raw);
    if (!service) {
        return failureOf(error.get(), call);
    }
    return OwnedService(service);
}

// Every item with the attributes, locked ones included.
KeyringResult<OwnedItems> itemsOf(SecretService* service, const Attributes& item, Call& call) {
    // The builder copies the strings into its table. The final null ends the argument list and
    // must stay.
    const OwnedAttributes attributes(secret_attributes_build(itemSchema(), "service", item.service.constData(),
                                                             "account", item.account.constData(), nullptr));
    GError* raw = nullptr;
    // Asks for all matches, not just the first, so that clear can delete duplicates too. The flags
    // neither unlock items nor load their secrets: unlockedItems and lookUp do that as separate
    // steps.
    GList* found =
        secret_service_search_sync(service, itemSchema(), attributes.get(), SECRET_SEARCH_ALL, call.cancellable, &raw);
    const OwnedError error(raw);
    if (error) {
        g_list_free_full(found, g_object_unref);
        return failureOf(error.get(), call);
    }
    return OwnedItems(found);
}

// Asks the desktop to unlock the objects (it asks the user); fails when any
// stays locked.
KeyringOutcome unlock(SecretService* service, GList* objects, Call& call) {
    // Raised only around the unlock request, so the deadline's callback can tell a wait for the
    // user from a keyring that is slow to answer.
    call.unlocking = true;
    GList* unlocked = nullptr;
    GError* raw = nullptr;
    secret_service_unlock_sync(service, objects, call.cancellable, &unlocked, &raw);
    call.unlocking = false;
    const OwnedError error(raw);
    // Success is judged by counting what was opened, not by the call's return value. With 2
    // objects asked for and 1 opened, an error gives its own kind and no error gives the locked
    // failure; with 2 of 2 opened, a leftover error is ignored.
    const guint asked = g_list_length(objects);
    const guint opened = g_list_length(unlocked);
    g_list_free_full(unlocked, g_object_unref);
    // A cancelled call fails even if everything was opened, since the cancellable stays cancelled
    // and the next libsecret call would fail with it anyway.
    if (g_cancellable_is_cancelled(call.cancellable) || (error && opened < asked)) {
        return failureOf(error.get(), call);
    }
    if (opened < asked) {
        return stillLocked();
    }
    return {};
}

// The items, each unlocked.
KeyringResult<OwnedItems> unlockedItems(SecretService* service, const Attributes& item, Call& call) {
    auto found = itemsOf(service, item, call);
    if (!found.ok()) {
        return found.error();
    }
    // Borrows its entries from the found list and takes no references. That is why it is released
    // with g_list_free alone; dropping references here would free items that the result still
    // holds.
    GList* locked = nullptr;
    for (GList* entry = found.value().get(); entry; entry = entry->next) {
        if (secret_item_get_locked(SECRET_ITEM(entry->data))) {
            locked = g_list_append(locked, entry->data);
        }
    }
    if (locked) {
        const KeyringOutcome opened = unlock(service, locked, call);
        g_list_free(locked);
        if (!opened.ok()) {
            return opened.error();
        }
    }
    // The list has a single owner, so it must be moved out. Unlocking changes the state of these
    // same item objects, so no second search is needed.
    return std::move(found.value());
}

// The keychain and the items with the attributes, each unlocked.
struct Found {
    // Members are destroyed in reverse order, so the items are released before the service they
    // came from.
    OwnedService service;
    OwnedItems items;
};

// The common first half of lookUp, store and clear. Finding nothing is a success with an empty
// list; a failure means that the keychain could not be asked or an item stayed locked.
KeyringResult<Found> findUnlocked(const Attributes& item, Call& call) {
    auto service = serviceFor(call);
    if (!service.ok()) {
        return service.error();
    }
    auto items = unlockedItems(service.value().get(), item, call);
    if (!items.ok()) {
        return items.error();
    }
    return Found{std::move(service.value()), std::move(items.value())};
}

KeyringResult<std::optional<QByteArray>> lookUp(const Attributes& item, const SharedCall& call) {
    auto found = findUnlocked(item, *call);
    if (!found.ok()) {
        return found.error();
    }
    if (!found.value().items) {
        // No item is an answer, not a failure: callers get a successful result holding an empty
        // optional.
        return std::optional<QByteArray>();
    }
    // If several items match, the first one in the search result is used.
    SecretItem* first = SECRET_ITEM(found.value().items->data);
    GError* raw = nullptr;
    // The search brought no secrets, so this one is fetched now. It has to come after the
    // unlocking, as a locked item doesn't give its secret.
    secret_item_load_secret_sync(first, call->cancellable, &raw);
    const OwnedError error(raw);
    if (error) {
        return failureOf(error.get(), *call);
    }
    SecretValue* value = secret_item_get_secret(first);
    if (!value) {
        // An unlocked item always has its secret; one without is still shut.
        return stillLocked();
    }
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    // Copies by length, so a secret with zero bytes inside comes through whole. The copy must be
    // made before the value is released, because bytes points into it.
    QByteArray secret(bytes, qsizetype(length));
    secret_value_unref(value);
    return std::optional<QByteArray>(std::move(secret));
}

// The default collection, unlocked (the desktop asks the user), so a new
// item can go into it.
KeyringOutcome openDefaultCollection(SecretService* service, Call& call) {
    GError* raw = nullptr;
    // Having no default collection is reported as null without an error, so the error and the null
    // pointer are tested separately.
    const OwnedCollection collection(secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT,
                                                                      SECRET_COLLECTION_NONE, call.cancellable, &raw));
    const OwnedError error(raw);
    if (error) {
        return failureOf(error.get(), call);
    }
    // No default collection yet: storing makes one.
    if (!collection || !secret_collection_get_locked(collection.get())) {
        return {};
    }
    // The one-entry list that unlock expects. It borrows the collection, which stays owned by the
    // smart pointer above.
    GList* objects = g_list_append(nullptr, collection.get());
    const KeyringOutcome opened = unlock(service, objects, call);
    g_list_free(objects);
    return opened;
}

KeyringOutcome store(const Attributes& item, const QByteArray& secret, const QString& label, const SharedCall& call) {
    auto found = findUnlocked(item, *call);
    if (!found.ok()) {
        return found.error();
    }
    SecretService* service = found.value().service.get();
    // A replaced secret keeps the label of its item.
    QByteArray name = label.toUtf8();
    // Storing over an item also writes the label it is given, so the present label is read and
    // passed back in. An item labelled "A" that is stored again with label "B" stays "A".
    if (found.value().items) {
        gchar* text = secret_item_get_label(SECRET_ITEM(found.value().items->data));
        name = QByteArray(text);
        g_free(text);
    }
    // findUnlocked opens only items that already exist. For a new item nothing was unlocked so
    // far, and the collection that is to receive it may still be shut.
    if (const KeyringOutcome opened = openDefaultCollection(service, *call); !opened.ok()) {
        return opened;
    }
    const OwnedAttributes attributes(secret_attributes_build(itemSchema(), "service", item.service.constData(),
                                                             "account", item.account.constData(), nullptr));
    // The explicit size lets a secret contain zero bytes; with a size of -1 it would end at the
    // first one.
    SecretValue* value = secret_value_new(secret.constData(), gssize(secret.size()), "application/octet-stream");
    GError* raw = nullptr;
    // Replaces an item with the same attributes in that collection, or creates one, so no separate
    // update path is needed.
    const gboolean stored =
        secret_service_store_sync(service, itemSchema(), attributes.get(), SECRET_COLLECTION_DEFAULT, name.constData(),
                                  value, call->cancellable, &raw);
    // Released only now because the synchronous call above uses it until it returns.
    secret_value_unref(value);
    const OwnedError error(raw);
    if (!stored || error) {
        return failureOf(error.get(), *call);
    }
    return {};
}

KeyringResult<bool> clear(const Attributes& item, const SharedCall& call) {
    auto found = findUnlocked(item, *call);
    if (!found.ok()) {
        return found.error();
    }
    if (!found.value().items) {
        return false;
    }
    // Deletes every match, so that no duplicate is left for a later read to find. The first
    // failure ends the loop and deletions made before it stay: if the second of three fails, one
    // item is gone, two remain and the caller gets the failure.
    for (GList* entry = found.value().items.get(); entry; entry = entry->next) {
        GError* raw = nullptr;
        const gboolean deleted = secret_item_delete_sync(SECRET_ITEM(entry->data), call->cancellable, &raw);
        const OwnedError error(raw);
        if (!deleted || error) {
            return failureOf(error.get(), *call);
        }
    }
    return true;
}

// Runs one call on the worker with its deadline: past answerLimit (or
// unlockLimit while the user is asked to unlock) the call is cancelled.
template <typename T, typename Work>
QFuture<T> withDeadline(QThreadPool& worker, QObject& context, std::chrono::milliseconds answerLimit,
                        std::chrono::milliseconds unlockLimit, ScheduledWork& deadline, Work work) {
    auto call = std::make_shared<Call>();
    call->answerLimit = answerLimit;
    // The function refers to itself so that its timer callback can schedule again. It captures
    // itself weakly, since a strong capture would be a cycle that never frees it or the Call.
    const auto cancelLater = std::make_shared<std::function<void(std::chrono::milliseconds)>>();
    *cancelLater = [call, &context, &deadline, unlockLimit, answerLimit,
                    weak = std::weak_ptr(cancelLater)](std::chrono::milliseconds after) {
        // Each new timer goes into the caller's deadline, so one cancel there stops whichever is
        // pending. The context object ties the callback to the store's lifetime.
        deadline = Clock::shared().after(after, &context, [call, weak, unlockLimit, answerLimit] {
            if (call->unlocking && answerLimit < unlockLimit) {
                // The user is being asked: give them the unlock's time.
                if (const auto again = weak.lock()) {
                    call->answerLimit = unlockLimit;
                    (*again)(unlockLimit - answerLimit);
                    return;
                }
            }
            // Recorded before the cancel, because the worker may wake at once and read it while
            // building its failure.
            call->cancelledWhileUnlocking = call->unlocking.load();
            g_cancellable_cancel(call->cancellable);
        });
    };
    (*cancelLater)(answerLimit);
    // The timer was started before the task was queued, so time spent waiting behind earlier calls
    // counts against the limit. The task holds cancelLater, which keeps the weak pointer usable
    // for as long as the work runs.
    return QtConcurrent::run(&worker, [call, work, cancelLater] { return work(call); });
}

}  // namespace

SecretServiceKeyStore::SecretServiceKeyStore(std::chrono::milliseconds answerLimit,
                                             std::chrono::milliseconds unlockLimit)
    : answerLimit_(answerLimit), unlockLimit_(unlockLimit) {
    // One worker: calls take effect in the order they were made.
    worker_.setMaxThreadCount(1);
}

SecretServiceKeyStore::~SecretServiceKeyStore() {
    // Waits for running and queued calls while the members are still alive, so destroying the
    // store can block.
    worker_.waitForDone();
}

QString SecretServiceKeyStore::lockedText() {
    return QStringLiteral("The keyring is locked.");
}

QString SecretServiceKeyStore::silentText(std::chrono::milliseconds limit) {
    // Divides by a floating-point number to keep fractions: 10000 ms reads "10 s" and 2500 ms
    // reads "2.5 s".
    return QStringLiteral("The keyring didn't answer within %1 s.").arg(limit.count() / 1000.0);
}

// The futures are named locals: temporaries inside a co_await expression
// are destroyed twice by GCC 12.
QCoro::Task<KeyringResult<std::optional<QByteArray>>> SecretServiceKeyStore::read(QString service, QString account) {
    ScheduledWork deadline;
    // The UTF-8 copies are captured by value in the task, so the worker touches no string owned by
    // the caller.
    const Attributes item{service.toUtf8(), account.toUtf8()};
    QFuture<KeyringResult<std::optional<QByteArray>>> found = withDeadline<KeyringResult<std::optional<QByteArray>>>(
        worker_, deadlines_, answerLimit_, unlockLimit_, deadline,
        [item](const SharedCall& call) { return lookUp(item, call); });
    KeyringResult<std::optional<QByteArray>> answer = co_await found;
    // The timer's callback refers to this local variable, so it must be stopped before the
    // coroutine ends and its frame goes.
    deadline.cancel();
    co_return answer;
}

QCoro::Task<KeyringOutcome> SecretServiceKeyStore::write(QString service, QString account, QByteArray secret,
                                                         QString label) {
    ScheduledWork deadline;
    const Attributes item{service.toUtf8(), account.toUtf8()};
    QFuture<KeyringOutcome> stored = withDeadline<KeyringOutcome>(
        worker_, deadlines_, answerLimit_, unlockLimit_, deadline,
        [item, secret, label](const SharedCall& call) { return store(item, secret, label, call); });
    KeyringOutcome answer = co_await stored;
    // Stops the timer whether the write succeeded or failed; the answer is passed on unchanged.
    deadline.cancel();
    co_return answer;
}

QCoro::Task<KeyringResult<bool>> SecretServiceKeyStore::remove(QString service, QString account) {
    ScheduledWork deadline;
    const Attributes item{service.toUtf8(), account.toUtf8()};
    QFuture<KeyringResult<bool>> removed =
        withDeadline<KeyringResult<bool>>(worker_, deadlines_, answerLimit_, unlockLimit_, deadline,
                                          [item](const SharedCall& call) { return clear(item, call); });
    KeyringResult<bool> answer = co_await removed;
    deadline.cancel();
    co_return answer;
}

}  // namespace platform
