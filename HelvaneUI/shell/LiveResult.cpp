/*
 * Derives a short job title from a prompt and converts a result to and from JSON. For a title, the
 * prompt is cut into lines and the first line that passes the length and opening tests is trimmed
 * and shortened. For reading, small helpers each check one key for presence and type, write the
 * field through a reference and return a failure or nothing; `fromJson` runs them all and reports
 * the first failure in field order.
 */
#include "HelvaneUI/shell/LiveResult.h"

#include "HelvaneKit/link/DirectCoding.h"
#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneKit/text/InternetDate.h"
#include "HelvaneKit/text/SpacesAndTabs.h"

#include <QHashFunctions>
#include <QJsonArray>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Lines that open an instruction rather than name the job, lower case.
constexpr std::array<QStringView, 9> instructionOpenings{u"hard rules", u"rules:",   u"do not",     u"don't", u"never",
                                                         u"you are",    u"context:", u"important:", u"note:"};

// These three limits count graphemes, so an emoji or an accented letter built from several code
// units counts as one.
constexpr qsizetype shortestTitle = 9;
constexpr qsizetype earliestCut = 13;
constexpr qsizetype longestTitle = 70;

bool isTitleMark(QStringView character) {
    // The size test keeps whole graphemes intact: a "#" that is the base of a keycap emoji is
    // longer than one code unit and is not taken for a heading mark.
    return character.size() == 1 && QStringView(u"#-*\u2022> ").contains(character.front());
}

bool isSentenceMark(QStringView character) {
    return character == u"." || character == u"!" || character == u"?";
}

// The line without the heading, list and quote marks at either end.
QStringList trimmedOfMarks(const QStringList& characters) {
    qsizetype start = 0;
    qsizetype end = characters.size();
    while (start < end && isTitleMark(characters.at(start))) {
        ++start;
    }
    // Stops at start, so a line made of marks alone gives an empty list and not a negative length.
    while (end > start && isTitleMark(characters.at(end - 1))) {
        --end;
    }
    return characters.sliced(start, end - start);
}

bool opensInstruction(const QString& line) {
    // The openings are stored in lower case, so the line has to be lowered before the prefix test.
    const QString lowered = Folding::lower(line);
    for (QStringView opening : instructionOpenings) {
        if (lowered.startsWith(opening)) {
            return true;
        }
    }
    return false;
}

// The line's title, cut at an early enough sentence mark and to the longest
// title; nothing when the line cannot give one.
std::optional<QString> lineTitle(QStringView rawLine) {
    // Marks are removed before the length is measured: "## Fix it" counts as the six characters of
    // "Fix it" and is too short for a title.
    QStringList characters = trimmedOfMarks(Graphemes::split(trimmedSpacesAndTabs(rawLine)));
    if (characters.size() < shortestTitle) {
        return std::nullopt;
    }
    const QString line = characters.join(QString());
    if (opensInstruction(line)) {
        return std::nullopt;
    }
    // The first sentence mark decides alone. In "Tidy the parser. Then test" it stands at index
    // 15, so the title is "Tidy the parser". In "Fix v1.2 of the parser. Then test" it stands at
    // index 6, below earliestCut, and the loop ends without a cut, leaving the later full stop in
    // place.
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (isSentenceMark(characters.at(i))) {
            if (i >= earliestCut) {
                characters.resize(i);
            }
            break;
        }
    }
    if (characters.size() > longestTitle) {
        characters.resize(longestTitle);
    }
    return characters.join(QString());
}

platform::Failure resultWrongType(QStringView key) {
    return {u"A live result's \""_s + key.toString() + u"\" has the wrong type."_s};
}

// A missing key reads as undefined and an explicit null as null; both count as absent. `value` is
// written even then, so callers look at the failure first.
std::optional<platform::Failure> requiredValue(const QJsonObject& object, QStringView key, QJsonValue& value) {
    value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        return platform::Failure{u"A live result has no \""_s + key.toString() + u"\"."_s};
    }
    return std::nullopt;
}

std::optional<platform::Failure> requiredText(const QJsonObject& object, QStringView key, QString& field) {
    QJsonValue value;
    if (std::optional<platform::Failure> failure = requiredValue(object, key, value)) {
        return failure;
    }
    if (!value.isString()) {
        return resultWrongType(key);
    }
    field = value.toString();
    return std::nullopt;
}

std::optional<platform::Failure> requiredDate(const QJsonObject& object, QStringView key, QDateTime& field) {
    QString text;
    if (std::optional<platform::Failure> failure = requiredText(object, key, text)) {
        return failure;
    }
    // Text that does not parse gets its own message, apart from the wrong type reported for a
    // value that is no string.
    const std::optional<QDateTime> date = InternetDate::parse(text);
    if (!date) {
        return platform::Failure{u"A live result's \""_s + key.toString() + u"\" is no date."_s};
    }
    field = *date;
    return std::nullopt;
}

std::optional<platform::Failure> requiredFlag(const QJsonObject& object, QStringView key, bool& field) {
    QJsonValue value;
    if (std::optional<platform::Failure> failure = requiredValue(object, key, value)) {
        return failure;
    }
    if (!value.isBool()) {
        return resultWrongType(key);
    }
    field = value.toBool();
    return std::nullopt;
}

std::optional<platform::Failure> requiredTexts(const QJsonObject& object, QStringView key, QStringList& field) {
    QJsonValue value;
    if (std::optional<platform::Failure> failure = requiredValue(object, key, value)) {
        return failure;
    }
    if (!value.isArray()) {
        return resultWrongType(key);
    }
    // Gathered aside, so a wrong element late in the array leaves `field` untouched. An empty
    // array is accepted.
    QStringList texts;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isString()) {
            return resultWrongType(key);
        }
        texts.append(element.toString());
    }
    field = texts;
    return std::nullopt;
}

}  // namespace

QString LiveResult::jobTitle(QStringView prompt) {
    // A line of blanks is not empty to the split; it reaches `lineTitle` and fails the length test
    // there.
    for (QStringView line : prompt.split(u'\n', Qt::SkipEmptyParts)) {
        if (std::optional<QString> title = lineTitle(line)) {
            return *title;
        }
    }
    return u"Helper's work"_s;
}

QJsonObject LiveResult::toJson() const {
    return {{u"id"_s, id},
            {u"title"_s, title},
            {u"summary"_s, summary},
            {u"projectId"_s, projectId},
            {u"projectName"_s, projectName},
            {u"kind"_s, kind},
            {u"adapter"_s, adapter},
            {u"createdAt"_s, DirectCoding::formatDate(createdAt)},
            {u"unread"_s, unread},
            {u"evidence"_s, QJsonArray::fromStringList(evidence)}};
}

platform::Result<LiveResult> LiveResult::fromJson(const QJsonObject& object) {
    LiveResult result;
    // The braced list is evaluated in full and in written order before the loop starts, so every
    // reader has run by then. With both "id" and "title" missing, the failure returned is the one
    // for "id", and the partly filled result is dropped.
    for (const std::optional<platform::Failure>& failure :
         {requiredText(object, u"id", result.id), requiredText(object, u"title", result.title),
          requiredText(object, u"summary", result.summary), requiredText(object, u"projectId", result.projectId),
          requiredText(object, u"projectName", result.projectName), requiredText(object, u"kind", result.kind),
          requiredText(object, u"adapter", result.adapter), requiredDate(object, u"createdAt", result.createdAt),
          requiredFlag(object, u"unread", result.unread), requiredTexts(object, u"evidence", result.evidence)}) {
        if (failure) {
            return *failure;
        }
    }
    return result;
}

size_t qHash(const LiveResult& result, size_t seed) {
    seed = qHashMulti(seed, result.id, result.title, result.summary, result.projectId, result.projectName);
    // The first hash seeds the second, so all fields take part. The date goes in as its instant,
    // because two QDateTime values in different time zones compare equal when they name the same
    // moment and must then hash alike.
    return qHashMulti(seed, result.kind, result.adapter, result.createdAt.toMSecsSinceEpoch(), result.unread,
                      result.evidence);
}
