#pragma once

#include "HelvaneKit/contracts/WireValue.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <optional>
#include <vector>

// The forgiving reading rules of AI-written canvas JSON, one function per
// rule, shared by every block kind so that no kind reads JSON its own way.
// Each reads one key of a block object and never fails: a missing, null or
// mistyped value gives the rule's fallback.
class CanvasReading {
public:
    CanvasReading() = delete;

    // The text at the key; nothing when absent, null or of another type.
    static std::optional<QString> str(const WireValue& object, QStringView key);
    // The text at the key, or the fallback.
    static QString text(const WireValue& object, QStringView key, const QString& fallback = {});
    // A list of texts, or one text as a one-element list, else empty.
    static QStringList list(const WireValue& object, QStringView key);
    // A list of texts only; empty when any element is not a text.
    static QStringList strictTexts(const WireValue& object, QStringView key);
    // The texts of an array value; nothing when it is not an array of texts.
    static std::optional<QStringList> textsOf(const WireValue* value);
    // A whole number that fits 64 signed bits; nothing otherwise.
    static std::optional<qint64> integer(const WireValue& object, QStringView key);
    // Any JSON number.
    static std::optional<double> floating(const WireValue& object, QStringView key);
    // The text cut after n user-perceived characters, never inside one.
    static QString firstCharacters(const QString& text, qsizetype n);
    static QStringList first(QStringList texts, qsizetype n);
    // The text when it is one of the words, else the fallback.
    static QString oneOf(const WireValue& object, QStringView key, std::initializer_list<QStringView> words,
                         const QString& fallback);

    template <typename T>
    static std::vector<T> first(std::vector<T> items, size_t n) {
        if (items.size() > n) {
            items.resize(n);
        }
        return items;
    }

    // A JSON array of records, each read by the record's own decoder; empty
    // when the key holds no array or any one element fails.
    template <typename Record>
    static std::vector<Record> records(const WireValue& object, QStringView key) {
        const WireValue* value = object.find(key);
        if (value == nullptr || value->kind() != WireValue::Kind::array) {
            return {};
        }
        std::vector<Record> result;
        result.reserve(value->items().size());
        for (const WireValue& element : value->items()) {
            std::optional<Record> record = Record::decode(element);
            if (!record) {
                return {};
            }
            result.push_back(std::move(*record));
        }
        return result;
    }
};
