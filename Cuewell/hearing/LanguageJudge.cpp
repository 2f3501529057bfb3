/*
 * Weighs the finished phrases of two transcribers against each other and passes on those of the
 * language it believes is spoken. scored records each phrase in heard_; a current-language phrase
 * is then delivered, parked in held_ or dropped, while one of another language goes to
 * shouldSwitch and may set off a replay of recent phrases. flush, run by a timer, and lost release
 * parked phrases oldest first. These lists have no lock, so calls belong on one thread; handlers
 * may call back in, so lists are copied or emptied before delivery.
 */
#include "Cuewell/hearing/LanguageJudge.h"

#include "Cuewell/hearing/PrompterLanguage.h"
#include "HelvaneKit/following/ReadAlong.h"
#include "Platform/language/LanguageRecognizer.h"

#include <algorithm>
#include <mutex>
#include <utility>

using namespace std::chrono_literals;

namespace {

std::mutex traceLock;
LanguageJudge::TextHandler& traceHandler() {
    static LanguageJudge::TextHandler trace;
    return trace;
}

}  // namespace

LanguageJudge::LanguageJudge(const QStringList& pair, const QString& current, TextHandler segment, TextHandler partial,
                             TextHandler language, const platform::LanguageRecognizer& recognizer)
    : current_(current),
      segment_(std::move(segment)),
      partial_(std::move(partial)),
      language_(std::move(language)),
      pair_(pair),
      recognizer_(recognizer) {}

void LanguageJudge::setTrace(TextHandler trace) {
    std::lock_guard guard(traceLock);
    traceHandler() = std::move(trace);
}

double LanguageJudge::now() {
    return std::chrono::duration<double>(platform::Clock::shared().uptime()).count();
}

void LanguageJudge::partial(const QString& text) const {
    if (partial_) {
        partial_(text);
    }
}

void LanguageJudge::deliver(const QString& text) const {
    // A segment starts at its first letter or number; one without any is
    // not delivered.
    qsizetype first = 0;
    while (first < text.size() && !text.at(first).isLetterOrNumber()) {
        ++first;
    }
    if (first == text.size() || !segment_) {
        return;
    }
    segment_(text.mid(first));
}

void LanguageJudge::scored(const QString& lang, const QString& text, double conf, Sound sound) {
    const double at = now();
    // Text that reads as the other language has its confidence halved: 0.9 becomes 0.45, which is
    // too little to deliver at once or to cause a switch.
    const double a = reads(text, lang) ? conf : conf * 0.5;

    TextHandler trace;
    {
        std::lock_guard guard(traceLock);
        trace = traceHandler();
    }
    if (trace) {
        trace(QStringLiteral("  [%1 %2%3 %4\u2013%5] %6")
                  .arg(lang, QString::number(conf, 'f', 2),
                       a < conf ? QStringLiteral(" reads as the other") : QString(), QString::number(sound.low, 'f', 1),
                       QString::number(sound.high, 'f', 1), text));
    }

    const int words = static_cast<int>(ReadAlong::plainWords(text).size());
    // Recorded before it is judged, so shouldSwitch and score already count this phrase.
    heard_.push_back({lang, text, words, a, at, sound});
    std::erase_if(heard_, [at](const HeardEntry& entry) { return at - entry.at > 30; });

    if (lang == current_) {
        // Too poor to deliver, yet the phrase stays in heard_ and counts in later comparisons.
        if (a < 0.4) {
            return;
        }
        if (a >= 0.7 || alone()) {
            deliver(text);
            return;
        }
        held_.push_back({text, at, sound});
        flushSoon();
        return;
    }
    if (!shouldSwitch(lang, a, words, sound)) {
        return;
    }

    const QString old = current_;
    current_ = lang;
    held_.clear();
    bool anyOld = false;
    double last = 0;
    for (const HeardEntry& entry : heard_) {
        if (entry.lang == old && entry.conf >= 0.6) {
            last = anyOld ? std::max(last, entry.sound.high) : entry.sound.high;
            anyOld = true;
        }
    }
    // Replays only phrases ending at least 0.6 seconds after the old language's last confident
    // one, so sound already delivered in the old language is not delivered twice. If that one
    // ended at 12.0, a phrase ending at 12.4 is left out and one ending at 13.0 goes through.
    // Without such a phrase the threshold lies below zero and holds back no sound ending at zero
    // or later.
    const double threshold = anyOld ? last + 0.6 : -0.4;
    // Copied: a segment handler may feed the judge again.
    const std::vector<HeardEntry> replay = heard_;
    for (const HeardEntry& entry : replay) {
        if (entry.lang == lang && entry.conf >= 0.6 && entry.sound.high >= threshold) {
            deliver(entry.text);
        }
    }
    if (language_) {
        language_(lang);
    }
}

bool LanguageJudge::reads(const QString& text, const QString& lang) const {
    if (pair_.size() != 2) {
        return true;
    }
    const auto otherAt = std::find_if(pair_.begin(), pair_.end(), [&](const QString& id) { return id != lang; });
    if (otherAt == pair_.end()) {
        return true;
    }
    if (ReadAlong::plainWords(text).size() < 3) {
        return true;
    }
    const QStringList mineTags = PrompterLanguage::tags(lang);
    const QStringList theirTags = PrompterLanguage::tags(*otherAt);
    const auto hypotheses = recognizer_.hypotheses(text, 4, mineTags + theirTags);
    double mine = 0;
    double theirs = 0;
    for (const auto& hypothesis : hypotheses) {
        if (mineTags.contains(hypothesis.language)) {
            mine += hypothesis.probability;
        } else if (theirTags.contains(hypothesis.language)) {
            theirs += hypothesis.probability;
        }
    }
    // Says no only when the other language is both likely and at least as likely as this one: 0.75
    // against 0.2 fails, 0.6 against 0.3 still passes.
    return theirs < 0.7 || theirs < mine;
}

bool LanguageJudge::shouldSwitch(const QString& lang, double a, int n, Sound sound) const {
    if (a >= 0.6 && n >= 3) {
        // Trims 0.3 seconds off both ends so that neighbours merely touching the phrase don't
        // count: for sound from 2.0 to 5.0, an entry ending at 2.2 is skipped.
        const double lo = sound.low + 0.3;
        const double hi = std::max(sound.high - 0.3, lo);
        double sum = 0;
        double total = 0;
        for (const HeardEntry& entry : heard_) {
            if (entry.lang != current_ || entry.sound.low > hi || entry.sound.high < lo) {
                continue;
            }
            const double w = std::max(std::min(hi, entry.sound.high) - std::max(lo, entry.sound.low), 0.05);
            sum += entry.conf * w;
            total += w;
        }
        // Switches when the current language heard nothing over this sound, or heard it poorly on
        // average, weighted by overlap. An entry of 0.9 over 1 second and one of 0.3 over 2
        // seconds average 0.5, below 0.6. The test on total also prevents a division by zero.
        if (total <= 0 || sum / total < 0.6) {
            return true;
        }
    }
    if (a < 0.5 || n < 2) {
        return false;
    }
    // The slower way to switch, on evidence built up over phrases: against a current score of 2,
    // the new language needs more than 4.
    return score(lang) > score(current_) * 1.5 + 1;
}

double LanguageJudge::score(const QString& lang) const {
    const double at = now();
    double sum = 0;
    for (const HeardEntry& entry : heard_) {
        if (entry.lang == lang && at - entry.at < 8) {
            // Squaring favours confident phrases: four words at 0.5 add 1, at 1.0 they add 4.
            sum += entry.conf * entry.conf * entry.words;
        }
    }
    return sum;
}

void LanguageJudge::lost(const QString& lang) {
    if (!lost_.contains(lang)) {
        lost_.append(lang);
    }
    if (alone()) {
        const std::vector<HeldEntry> held = std::exchange(held_, {});
        for (const HeldEntry& entry : held) {
            deliver(entry.text);
        }
    }
}

bool LanguageJudge::alone() const {
    return std::ranges::all_of(pair_, [&](const QString& lang) { return lang == current_ || lost_.contains(lang); });
}

void LanguageJudge::flushSoon() {
    // Several of these may be waiting at once; a flush that finds held_ empty does nothing and
    // sets no further timer.
    platform::Clock::shared().after(500ms, this, [this] { flush(); });
}

void LanguageJudge::flush() {
    const double at = now();
    double other = -1;
    bool anyOther = false;
    for (const HeardEntry& entry : heard_) {
        if (entry.lang != current_) {
            other = anyOther ? std::max(other, entry.sound.high) : entry.sound.high;
            anyOther = true;
        }
    }
    while (!held_.empty()) {
        const HeldEntry& oldest = held_.front();
        // Releases a phrase after 4 seconds, or once another language was heard up to 0.3 seconds
        // before its end: one ending at 10.0 goes out when such a reading ends at 9.8. Only the
        // oldest is tested, so later ones wait behind it and order is kept.
        if (at - oldest.at >= 4 || other >= oldest.sound.high - 0.3) {
            // Copied first, as erasing ends the life of what oldest refers to.
            const QString text = oldest.text;
            held_.erase(held_.begin());
            deliver(text);
        } else {
            flushSoon();
            return;
        }
    }
}
