// The JSON form of a flow: {"beats": [beat, ...]}, each beat an object of
// "slide", "show", "how", "big", "say" and "enter", where an absent field is
// left out. Reading is strict: nothing is dropped or repaired.

#include "Cuewell/talks/Flow.h"

#include <QJsonArray>
#include <QJsonValue>

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Each table serves both directions, writing through wordOf and reading through caseOf. A case
// added to the enum needs its pair here, or it is written as an empty string that reading then
// refuses.
constexpr std::array hows{std::pair{Beat::How::rise, "rise"}, std::pair{Beat::How::grow, "grow"},
                          std::pair{Beat::How::wipe, "wipe"}, std::pair{Beat::How::up, "up"}};
constexpr std::array enters{std::pair{Beat::Enter::push, "push"}, std::pair{Beat::Enter::zoom, "zoom"},
                            std::pair{Beat::Enter::fade, "fade"}};

template <class Words, class Case>
QString wordOf(const Words& words, Case value) {
    for (const auto& [each, word] : words) {
        if (each == value) {
            return QString::fromLatin1(word);
        }
    }
    return {};
}

// The match is exact and case-sensitive, so "Rise" finds nothing. The return type comes from the
// table's pairs, which lets one function serve both enums.
template <class Words>
auto caseOf(const Words& words, const QString& word) -> std::optional<typename Words::value_type::first_type> {
    for (const auto& [each, spelled] : words) {
        if (word == QLatin1String(spelled)) {
            return each;
        }
    }
    return std::nullopt;
}

// Builds the sentence for a bad field; why has to be worded so that the quoted key can follow it.
// Index 0, "show" and "no list in" give: The flow's beat 1 has no list in "show".
QString wrong(qsizetype beat, const char* key, const QString& why) {
    return QStringLiteral("The flow's beat %1 has %2 \"%3\".").arg(beat + 1).arg(why, QLatin1String(key));
}

// Reads an optional word field: missing or null is absent.
template <class Words>
bool readWord(const QJsonObject& object, const char* key, const Words& words, qsizetype index,
              std::optional<typename Words::value_type::first_type>& into, QString& failure) {
    // An absent field leaves into as it was; failure is set exactly when the result is false.
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) {
        return true;
    }
    if (!value.isString()) {
        failure = wrong(index, key, QStringLiteral("a value that is not a word in"));
        return false;
    }
    into = caseOf(words, value.toString());
    if (!into) {
        failure = wrong(index, key, QStringLiteral("an unknown word in"));
        return false;
    }
    return true;
}

// Checks one beat field by field and stops at the first that does not fit. Whenever the result is
// empty, failure holds the sentence for it; with several bad fields, the order of the checks
// decides which one is named.
std::optional<Beat> beatOf(const QJsonValue& value, qsizetype index, QString& failure) {
    if (!value.isObject()) {
        failure = QStringLiteral("The flow's beat %1 is not an object.").arg(index + 1);
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    Beat beat;
    const auto slide = Flow::wholeNumber(object.value(QLatin1String("slide")));
    if (!slide) {
        failure = wrong(index, "slide", QStringLiteral("no whole number in"));
        return std::nullopt;
    }
    beat.slide = *slide;
    // Required even when the line brings in nothing: an empty list is accepted, a missing one is
    // not.
    const QJsonValue show = object.value(QLatin1String("show"));
    if (!show.isArray()) {
        failure = wrong(index, "show", QStringLiteral("no list in"));
        return std::nullopt;
    }
    for (const QJsonValue& piece : show.toArray()) {
        const auto number = Flow::wholeNumber(piece);
        if (!number) {
            failure = wrong(index, "show", QStringLiteral("something other than whole numbers in"));
            return std::nullopt;
        }
        beat.show.append(*number);
    }
    // An explicit false is kept as false, distinct from the absent value that a missing or null
    // field leaves.
    const QJsonValue big = object.value(QLatin1String("big"));
    if (big.isBool()) {
        beat.big = big.toBool();
    } else if (!big.isUndefined() && !big.isNull()) {
        failure = wrong(index, "big", QStringLiteral("neither true nor false in"));
        return std::nullopt;
    }
    const QJsonValue say = object.value(QLatin1String("say"));
    if (!say.isString()) {
        failure = wrong(index, "say", QStringLiteral("no text in"));
        return std::nullopt;
    }
    beat.say = say.toString();
    // The || stops at the first failing field, so a bad enter cannot overwrite the sentence about
    // how.
    if (!readWord(object, "how", hows, index, beat.how, failure) ||
        !readWord(object, "enter", enters, index, beat.enter, failure)) {
        return std::nullopt;
    }
    return beat;
}

}  // namespace

QString Flow::word(Beat::How how) {
    return wordOf(hows, how);
}

QString Flow::word(Beat::Enter enter) {
    return wordOf(enters, enter);
}

// slide, show and say are written even when zero or empty, because beatOf requires them. The
// optional fields are written only when set, so reading the result gives back an equal flow.
QJsonObject Flow::toJson() const {
    QJsonArray array;
    for (const Beat& beat : beats) {
        QJsonArray show;
        for (const int piece : beat.show) {
            show.append(piece);
        }
        QJsonObject object{
            {QStringLiteral("slide"), beat.slide}, {QStringLiteral("show"), show}, {QStringLiteral("say"), beat.say}};
        if (beat.how) {
            object.insert(QStringLiteral("how"), word(*beat.how));
        }
        if (beat.big) {
            object.insert(QStringLiteral("big"), *beat.big);
        }
        if (beat.enter) {
            object.insert(QStringLiteral("enter"), word(*beat.enter));
        }
        array.append(object);
    }
    return QJsonObject{{QStringLiteral("beats"), array}};
}

// An empty list of beats gives an empty flow. The first beat that fails ends the reading, and the
// beats already read are discarded.
platform::Result<Flow> Flow::fromJson(const QJsonObject& object) {
    const QJsonValue beats = object.value(QLatin1String("beats"));
    if (!beats.isArray()) {
        return platform::fail(QStringLiteral("The flow has no list of beats."));
    }
    Flow flow;
    const QJsonArray array = beats.toArray();
    for (qsizetype index = 0; index < array.size(); ++index) {
        QString failure;
        auto beat = beatOf(array.at(index), index, failure);
        if (!beat) {
            return platform::fail(failure);
        }
        flow.beats.append(std::move(*beat));
    }
    return flow;
}

std::optional<int> Flow::wholeNumber(const QJsonValue& value) {
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // The range test has to come before the cast, because converting a double outside int's range
    // is undefined. So 3.0 gives 3, while 2.5 and 2147483648 give nothing.
    if (!std::isfinite(number) || std::trunc(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return int(number);
}
