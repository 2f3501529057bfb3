/*
 * Turns a transcript and timed loudness levels into a speaking pace. of() splits the text with
 * words(), sets a loudness threshold from the sample itself, joins loud buffers into stretches of
 * speech, then divides the word count by their total time and by their number. Levels have to
 * arrive in time order, since each is compared with the end of the stretch before it.
 */
#include "Cuewell/style/Measured.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr double measuredGap = 0.4;
constexpr double measuredLeastSpeech = 4.0;
constexpr qsizetype measuredLeastWords = 10;
constexpr qsizetype measuredLeastLevels = 21;
constexpr float measuredLeastThreshold = 0.002F;

bool measuredWordPart(char32_t c) {
    return QChar::isLetter(c) || c == U'\'' || c == U'\u2019';
}

int measuredRounded(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

const QHash<QString, QStringList>& Measured::fillers() {
    static const QHash<QString, QStringList> table{
        {QStringLiteral("tr"),
         {QStringLiteral("yani"), QStringLiteral("işte"), QStringLiteral("şey"), QStringLiteral("aslında"),
          QStringLiteral("mesela"), QStringLiteral("hani"), QStringLiteral("bence"), QStringLiteral("falan"),
          QStringLiteral("böyle"), QStringLiteral("tamam")}},
        {QStringLiteral("en"),
         {QStringLiteral("like"), QStringLiteral("actually"), QStringLiteral("basically"), QStringLiteral("honestly"),
          QStringLiteral("look"), QStringLiteral("right"), QStringLiteral("well"), QStringLiteral("anyway"),
          QStringLiteral("literally"), QStringLiteral("so")}},
        {QStringLiteral("es"),
         {QStringLiteral("pues"), QStringLiteral("bueno"), QStringLiteral("entonces"), QStringLiteral("digamos"),
          QStringLiteral("claro"), QStringLiteral("mira"), QStringLiteral("vale")}},
        {QStringLiteral("de"),
         {QStringLiteral("also"), QStringLiteral("halt"), QStringLiteral("eigentlich"), QStringLiteral("genau"),
          QStringLiteral("quasi"), QStringLiteral("eben"), QStringLiteral("sozusagen")}},
        {QStringLiteral("fr"),
         {QStringLiteral("donc"), QStringLiteral("voilà"), QStringLiteral("quoi"), QStringLiteral("enfin"),
          QStringLiteral("bref"), QStringLiteral("alors"), QStringLiteral("genre")}},
    };
    return table;
}

QStringList Measured::words(const QString& said, const QString& language) {
    QString locale = language;
    locale.replace(u'-', u'_');
    // Lower-casing follows the language because the rules differ: a Turkish "I" becomes a dotless
    // "ı", which the Turkish fillers rely on.
    const QString lower = QLocale(locale).toLower(said);
    QStringList found;
    QString word;
    for (const char32_t c : lower.toUcs4()) {
        // Anything but a letter or apostrophe ends a word, so "don't" stays whole while
        // "well-known" gives two words.
        if (measuredWordPart(c)) {
            word += QString::fromUcs4(&c, 1);
        } else if (!word.isEmpty()) {
            found.append(std::exchange(word, QString()));
        }
    }
    if (!word.isEmpty()) {
        found.append(word);
    }
    return found;
}

std::optional<Measured> Measured::of(const QList<Level>& levels, const QString& said, const QString& language) {
    const QStringList spoken = words(said, language);
    if (spoken.size() < measuredLeastWords || levels.size() < measuredLeastLevels) {
        return std::nullopt;
    }
    QList<float> sorted;
    sorted.reserve(levels.size());
    for (const Level& entry : levels) {
        sorted.append(entry.level);
    }
    std::sort(sorted.begin(), sorted.end());
    // Takes the level nine tenths of the way up the sorted list, so a few very loud peaks don't
    // set the scale: 21 levels give index 18, and the index stays below the size.
    const auto loudIndex = static_cast<qsizetype>(static_cast<double>(sorted.size()) * 0.9);
    // Speech is whatever exceeds 8% of that level: 0.1 gives 0.008, while 0.01 would give 0.0008
    // and is raised to 0.002, so faint noise in a quiet sample isn't counted.
    const float threshold = std::max(sorted.at(loudIndex) * 0.08F, measuredLeastThreshold);

    int stretches = 0;
    double start = 0;
    double end = 0;
    double speaking = 0;
    for (const Level& entry : levels) {
        if (!(entry.level > threshold)) {
            continue;
        }
        if (stretches == 0) {
            stretches = 1;
            start = end = entry.at;
        } else if (entry.at - end <= measuredGap) {
            end = entry.at;
        } else {
            speaking += end - start;
            ++stretches;
            start = end = entry.at;
        }
    }
    // The last stretch has no later gap to close it, so its time is added here.
    speaking += end - start;
    if (stretches == 0 || speaking <= measuredLeastSpeech) {
        return std::nullopt;
    }

    Measured measured;
    const auto count = static_cast<double>(spoken.size());
    measured.perMinute = measuredRounded(count / speaking * 60);
    // 30 words in 12 s over 4 stretches give 150 a minute and 8 a breath (7.5 rounded up). The
    // minimum of 1 covers samples with more than twice as many stretches as words.
    measured.perBreath = std::max(1, measuredRounded(count / stretches));
    // "en-US" is looked up as "en"; a language without a list yields no candidates and so no
    // filler.
    const QStringList candidates = fillers().value(language.left(2));
    Filler most;
    for (const QString& candidate : candidates) {
        const auto times = static_cast<int>(spoken.count(candidate));
        // The strict comparison lets the earlier candidate win a tie, so the table's order
        // matters.
        if (times > most.times) {
            most = {candidate, times};
        }
    }
    if (most.times >= 2) {
        measured.filler = most;
    }
    return measured;
}

QString Measured::forAI() const {
    return QStringLiteral("About %1 words a minute, about %2 words between pauses.").arg(perMinute).arg(perBreath);
}

bool Measured::operator==(const Measured& other) const {
    const auto fillerWord = [](const Measured& m) { return m.filler ? std::optional(m.filler->word) : std::nullopt; };
    return perMinute == other.perMinute && perBreath == other.perBreath && fillerWord(*this) == fillerWord(other);
}
