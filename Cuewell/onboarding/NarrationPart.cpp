/*
 * Decodes a JSON index of narration clips and answers questions about their timing. decodeIndex()
 * is strict: one malformed word, row count or speaker rejects the whole index. A decoded part
 * keeps its words in one flat list; lines() cuts that list by the row counts, pieces() pairs the
 * rows with their speakers, and explaining() searches those pieces for the narrator's line at a
 * given time.
 */
#include "Cuewell/onboarding/NarrationPart.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace {

// How far before its first word and after its last a narrator's line
// counts as being spoken.
constexpr double leadIn = 0.3;
constexpr double tail = 0.35;

std::optional<double> number(const QJsonValue& value) {
    if (!value.isDouble()) {
        return std::nullopt;
    }
    return value.toDouble();
}

std::optional<NarrationWord> decodeWord(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const QJsonValue text = object.value(QStringLiteral("text"));
    const std::optional<double> from = number(object.value(QStringLiteral("from")));
    const std::optional<double> to = number(object.value(QStringLiteral("to")));
    // The lookups above are harmless on a non-object, because toObject() then gives an empty
    // object whose values fail these tests.
    if (!value.isObject() || !text.isString() || !from || !to) {
        return std::nullopt;
    }
    return NarrationWord{text.toString(), *from, *to};
}

std::optional<NarrationPart> decodePart(const QJsonValue& value) {
    if (!value.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    NarrationPart part;
    const std::optional<double> length = number(object.value(QStringLiteral("length")));
    const QJsonValue rows = object.value(QStringLiteral("rows"));
    const QJsonValue words = object.value(QStringLiteral("words"));
    if (!length || !rows.isArray() || !words.isArray()) {
        return std::nullopt;
    }
    part.length = *length;
    for (const QJsonValue& row : rows.toArray()) {
        const std::optional<double> count = number(row);
        // Accepts whole numbers only: 2.0 passes and 2.5 fails. The bound of 1e9 keeps the
        // conversion to int in range. Negative counts pass here and are dealt with in lines().
        if (!count || *count != std::floor(*count) || std::abs(*count) > 1e9) {
            return std::nullopt;
        }
        part.rows.append(int(*count));
    }
    for (const QJsonValue& word : words.toArray()) {
        std::optional<NarrationWord> decoded = decodeWord(word);
        if (!decoded) {
            return std::nullopt;
        }
        part.words.append(std::move(*decoded));
    }
    const QJsonValue who = object.value(QStringLiteral("who"));
    // Speakers are optional: a missing or null entry leaves `who` unset, while any other non-array
    // rejects the part.
    if (who.isArray()) {
        QStringList speakers;
        for (const QJsonValue& speaker : who.toArray()) {
            if (!speaker.isString()) {
                return std::nullopt;
            }
            speakers.append(speaker.toString());
        }
        part.who = speakers;
    } else if (!who.isUndefined() && !who.isNull()) {
        return std::nullopt;
    }
    return part;
}

}  // namespace

int NarrationPiece::said(double time) const {
    int count = 0;
    for (const NarrationWord& word : words) {
        // Stops at the first word that starts later, so words must be in order of start. With
        // starts 0, 0.5 and 1.2, time 0.5 gives 2, as a word counts from its very start.
        if (word.from > time) {
            break;
        }
        ++count;
    }
    return count;
}

double NarrationPiece::when(const QString& prefix) const {
    if (words.isEmpty()) {
        return 0;
    }
    for (const NarrationWord& word : words) {
        if (word.text.startsWith(prefix, Qt::CaseSensitive)) {
            return word.from;
        }
    }
    // With no match the piece's own start stands in, so the result alone does not show whether the
    // prefix was found.
    return words.first().from;
}

QString NarrationPiece::text() const {
    QStringList texts;
    texts.reserve(words.size());
    for (const NarrationWord& word : words) {
        texts.append(word.text);
    }
    return texts.join(u' ');
}

// Gives one entry per row, even when words run out: rows 3, 2, 1 over four words give three words,
// one word and an empty line. Words beyond the sum of the counts are left out.
QList<QList<NarrationWord>> NarrationPart::lines() const {
    QList<QList<NarrationWord>> result;
    result.reserve(rows.size());
    qsizetype start = 0;
    for (const int row : rows) {
        // A negative count is invalid data and counts as none.
        const qsizetype count = std::max(row, 0);
        // Both ends are clamped, since `start` goes on growing past the last word when the counts
        // add up to too much.
        const qsizetype from = std::min(start, words.size());
        const qsizetype to = std::min(start + count, words.size());
        result.append(words.mid(from, to - from));
        start += count;
    }
    return result;
}

QList<NarrationPiece> NarrationPart::pieces() const {
    QList<NarrationPiece> result;
    if (!who) {
        return result;
    }
    const QList<QList<NarrationWord>> cut = lines();
    // Rows and speakers are paired by position, and whatever the longer list has left over is
    // dropped.
    const qsizetype count = std::min(who->size(), cut.size());
    for (qsizetype i = 0; i < count; ++i) {
        result.append(NarrationPiece{who->at(i), cut.at(i)});
    }
    return result;
}

std::optional<QString> NarrationPart::explaining(double time) const {
    for (const NarrationPiece& piece : pieces()) {
        if (piece.who != QStringLiteral("N")) {
            continue;
        }
        const double from = piece.words.isEmpty() ? 0 : piece.words.first().from;
        const double to = piece.words.isEmpty() ? 0 : piece.words.last().to;
        // The window includes its start but not its end: words from 2.0 to 4.0 count from 1.7 up
        // to just before 4.35. Where two windows overlap, the earlier piece wins.
        if (time >= from - leadIn && time < to + tail) {
            return piece.text();
        }
    }
    return std::nullopt;
}

namespace narration {

QMap<QString, NarrationPart> decodeIndex(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return {};
    }
    QMap<QString, NarrationPart> index;
    const QJsonObject object = document.object();
    for (auto member = object.begin(); member != object.end(); ++member) {
        std::optional<NarrationPart> part = decodePart(member.value());
        if (!part) {
            // Parts already decoded are thrown away too. The caller gets the same empty map as for
            // unreadable JSON or an empty object.
            return {};
        }
        index.insert(member.key(), std::move(*part));
    }
    return index;
}

}  // namespace narration
