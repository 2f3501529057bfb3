#include "Platform/keychain/SecretServiceKeyStore.h"

// GLib's headers name struct members "signals", which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace platform {

namespace {

// The product's generic-password items. The schema's name is stored with
// each item, so other programs' items with the same attributes never match.
const SecretSchema* itemSchema() {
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

Failure failureOf(const GError* error) {
    const QString detail = error ? QString::fromUtf8(error->message).trimmed() : QString();
    return fail(detail.isEmpty() ? QStringLiteral("The keychain didn't answer.")
                                 : QStringLiteral("The keychain didn't answer: %1").arg(detail));
}

// The attributes of one item, as UTF-8 kept alive for the call.
struct Attributes {
    QByteArray service;
    QByteArray account;
};

Result<std::optional<QByteArray>> lookUp(const Attributes& item) {
    GError* raw = nullptr;
    SecretValue* value = secret_password_lookup_binary_sync(
        itemSchema(), nullptr, &raw, "service", item.service.constData(), "account", item.account.constData(), nullptr);
    const OwnedError error(raw);
    if (error) {
        return failureOf(error.get());
    }
    if (!value) {
        return std::optional<QByteArray>();
    }
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    QByteArray secret(bytes, qsizetype(length));
    secret_value_unref(value);
    return std::optional<QByteArray>(std::move(secret));
}

// The label of the item when there is one, so a replaced secret keeps it.
std::optional<QString> labelOf(const Attributes& item) {
    GError* raw = nullptr;
    GList* found = secret_password_search_sync(itemSchema(), SECRET_SEARCH_NONE, nullptr, &raw, "service",
                                               item.service.constData(), "account", item.account.constData(), nullptr);
    const OwnedError error(raw);
    std::optional<QString> label;
    if (found) {
        gchar* text = secret_retrievable_get_label(SECRET_RETRIEVABLE(found->data));
        label = QString::fromUtf8(text);
        g_free(text);
    }
    g_list_free_full(found, g_object_unref);
    return label;
}

Outcome<> store(const Attributes& item, const QByteArray& secret, const QString& label) {
    const QByteArray name = labelOf(item).value_or(label).toUtf8();
    SecretValue* value = secret_value_new(secret.constData(), gssize(secret.size()), "application/octet-stream");
    GError* raw = nullptr;
    const gboolean stored = secret_password_store_binary_sync(itemSchema(), SECRET_COLLECTION_DEFAULT, name.constData(),
                                                              value, nullptr, &raw, "service", item.service.constData(),
                                                              "account", item.account.constData(), nullptr);
    secret_value_unref(value);
    const OwnedError error(raw);
    if (!stored || error) {
        return failureOf(error.get());
    }
    return {};
}

Result<bool> clear(const Attributes& item) {
    GError* raw = nullptr;
    const gboolean removed = secret_password_clear_sync(
        itemSchema(), nullptr, &raw, "service", item.service.constData(), "account", item.account.constData(), nullptr);
    const OwnedError error(raw);
    if (error) {
        return failureOf(error.get());
    }
    return removed != FALSE;
}

}  // namespace

SecretServiceKeyStore::SecretServiceKeyStore() {
    // One worker: calls take effect in the order they were made.
    worker_.setMaxThreadCount(1);
}

SecretServiceKeyStore::~SecretServiceKeyStore() {
    worker_.waitForDone();
}

// The futures are named locals: temporaries inside a co_await expression
// are destroyed twice by GCC 12.
QCoro::Task<Result<std::optional<QByteArray>>> SecretServiceKeyStore::read(QString service, QString account) {
    QFuture<Result<std::optional<QByteArray>>> found =
        QtConcurrent::run(&worker_, lookUp, Attributes{service.toUtf8(), account.toUtf8()});
    co_return co_await found;
}

QCoro::Task<Outcome<>> SecretServiceKeyStore::write(QString service, QString account, QByteArray secret,
                                                    QString label) {
    QFuture<Outcome<>> stored =
        QtConcurrent::run(&worker_, store, Attributes{service.toUtf8(), account.toUtf8()}, secret, label);
    co_return co_await stored;
}

QCoro::Task<Result<bool>> SecretServiceKeyStore::remove(QString service, QString account) {
    QFuture<Result<bool>> removed = QtConcurrent::run(&worker_, clear, Attributes{service.toUtf8(), account.toUtf8()});
    co_return co_await removed;
}

}  // namespace platform
