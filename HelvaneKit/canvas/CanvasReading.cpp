/*
 * Looks up single keys of AI-written JSON and replaces what does not fit with a fallback. str()
 * and textsOf() do the type checks, and the other text readers are built on them, so a change to
 * either reaches them all. The numeric readers look up the key themselves.
 */
#include "HelvaneKit/canvas/CanvasReading.h"

#include "HelvaneKit/contracts/WireFields.h"
#include "HelvaneKit/text/Graphemes.h"

std::optional<QString> CanvasReading::str(const WireValue& object, QStringView key) {
    const WireValue* value = object.find(key);
    if (value == nullptr || value->kind() != WireValue::Kind::string) {
        return std::nullopt;
    }
    return value->toString();
}

QString CanvasReading::text(const WireValue& object, QStringView key, const QString& fallback) {
    return str(object, key).value_or(fallback);
}

// One element of another type rejects the whole array instead of being skipped. Nothing means "not
// a list of texts", while an empty array gives an empty list; list() needs that difference.
std::optional<QStringList> CanvasReading::textsOf(const WireValue* value) {
    if (value == nullptr || value->kind() != WireValue::Kind::array) {
        return std::nullopt;
    }
    QStringList texts;
    texts.reserve(qsizetype(value->items().size()));
    for (const WireValue& element : value->items()) {
        if (element.kind() != WireValue::Kind::string) {
            return std::nullopt;
        }
        texts.append(element.toString());
    }
    return texts;
}

// An array such as ["a", 1] fails the first test and is no single text either, so it ends as an
// empty list.
QStringList CanvasReading::list(const WireValue& object, QStringView key) {
    if (std::optional<QStringList> texts = textsOf(object.find(key))) {
        return *texts;
    }
    if (std::optional<QString> single = str(object, key)) {
        return QStringList{*single};
    }
    return {};
}

QStringList CanvasReading::strictTexts(const WireValue& object, QStringView key) {
    return textsOf(object.find(key)).value_or(QStringList{});
}

std::optional<qint64> CanvasReading::integer(const WireValue& object, QStringView key) {
    const WireValue* value = object.find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    return WireFields::toInteger(*value);
}

// Whole numbers have a kind of their own, so both kinds must be accepted: 3 reads as 3.0.
std::optional<double> CanvasReading::floating(const WireValue& object, QStringView key) {
    const WireValue* value = object.find(key);
    if (value == nullptr || (value->kind() != WireValue::Kind::integer && value->kind() != WireValue::Kind::floating)) {
        return std::nullopt;
    }
    return value->toDouble();
}

QString CanvasReading::firstCharacters(const QString& text, qsizetype n) {
    // size() counts UTF-16 units, and a user-perceived character takes at least one, so a text of
    // at most n units cannot hold more than n characters and needs no segmentation.
    if (text.size() <= n) {
        return text;
    }
    return Graphemes::left(text, n);
}

QStringList CanvasReading::first(QStringList texts, qsizetype n) {
    // Without this test resize() would pad a shorter list with empty texts up to n.
    if (texts.size() > n) {
        texts.resize(n);
    }
    return texts;
}

// The comparison is exact, so a word in another case gives the fallback.
QString CanvasReading::oneOf(const WireValue& object, QStringView key, std::initializer_list<QStringView> words,
                             const QString& fallback) {
    const std::optional<QString> word = str(object, key);
    if (word && std::find(words.begin(), words.end(), QStringView(*word)) != words.end()) {
        return *word;
    }
    return fallback;
}
