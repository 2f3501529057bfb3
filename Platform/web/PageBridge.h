#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace platform {

// The one object a sandboxed page reaches the host through, published on
// the page's web channel. A page can call it directly with any values, so
// each call is checked for the types the host takes; anything else is
// dropped without an answer. Lengths are the host's to check.
class PageBridge : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // One store request of the page: a read unless `op` is exactly "set".
    struct StoreRequest {
        qint64 id = 0;
        QString key;
        bool set = false;
        // The value to store: the text given, the empty text when the page
        // gave none or another type.
        QString value;
    };

    // Reads a request: a map of at least one entry with a text "key" and a
    // whole-number "id"; none otherwise.
    static std::optional<StoreRequest> storeRequest(const QVariant& body);
    // A number a page reported as its height; none for any other value.
    static std::optional<double> height(const QVariant& body);
    // A non-empty text a page sent; none for any other value.
    static std::optional<QString> text(const QVariant& body);

    Q_INVOKABLE void size(const QVariant& body);
    Q_INVOKABLE void send(const QVariant& body);
    Q_INVOKABLE void store(const QVariant& body);

signals:
    void sized(double height);
    void sent(const QString& text);
    void storeAsked(const platform::PageBridge::StoreRequest& request);
};

}  // namespace platform
