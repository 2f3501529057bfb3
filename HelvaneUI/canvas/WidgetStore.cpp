/*
 * Keeps each scope's values as one JSON object text in the user defaults. Reads parse that text
 * afresh, with no copy held here, and set reads the whole entry, changes one key, checks the
 * bounds and writes everything back. The checks come before the write, so a refused value leaves
 * the stored entry untouched.
 */
#include "HelvaneUI/canvas/WidgetStore.h"

#include "HelvaneKit/text/Graphemes.h"

#include <QJsonDocument>
#include <QJsonObject>

QString WidgetStore::defaultsKey(const QString& scope) {
    return QStringLiteral("helvane.widgetstore.") + scope;
}

QMap<QString, QString> WidgetStore::entries(const QString& scope) const {
    QMap<QString, QString> values;
    const QVariant stored = defaults_.value(defaultsKey(scope));
    if (stored.typeId() != QMetaType::QString) {
        return values;
    }
    const QJsonDocument document = QJsonDocument::fromJson(stored.toString().toUtf8());
    if (!document.isObject()) {
        return values;
    }
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString()) {
            // One value that is not a text voids the whole scope, including the values already
            // collected. The next successful set then writes an entry holding only its own key.
            return {};
        }
        values.insert(it.key(), it.value().toString());
    }
    return values;
}

std::optional<QString> WidgetStore::value(const QString& scope, const QString& key) const {
    const QMap<QString, QString> values = entries(scope);
    const auto found = values.constFind(key);
    if (found == values.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

bool WidgetStore::set(const QString& scope, const QString& key, const QString& value) {
    if (Graphemes::count(key) > mostKeyCharacters || Graphemes::count(value) > mostValueCharacters) {
        return false;
    }
    QMap<QString, QString> values = entries(scope);
    values.insert(key, value);
    // Checked after the insert, so a scope with 256 keys can still replace one of them, while a
    // 257th key is refused.
    if (values.size() > mostKeys) {
        return false;
    }
    qsizetype characters = 0;
    QJsonObject object;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        characters += Graphemes::count(it.key()) + Graphemes::count(it.value());
        if (characters > mostCharacters) {
            return false;
        }
        object.insert(it.key(), it.value());
    }
    defaults_.set(defaultsKey(scope), QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
    return true;
}
