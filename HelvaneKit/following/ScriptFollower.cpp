/*
 * Tracks how far a speaker has read through a script cut into parts. The parts are flattened into
 * one word list, over which read_, voice_ and part_ move, with voice_ kept at or beyond read_.
 * Recognized speech moves them through heard; next, finishPart and jump move them directly. Each
 * source has a base, the read position where its current task began, and later text of that task
 * is matched from there again.
 */
#include "HelvaneKit/following/ScriptFollower.h"

#include "HelvaneKit/following/PrompterText.h"
#include "HelvaneKit/following/ReadAlong.h"

#include <algorithm>

ScriptFollower::ScriptFollower(const QString& text, bool turkish)
    : ScriptFollower(PrompterText::scriptParts(text), turkish) {}

ScriptFollower::ScriptFollower(const QStringList& parts, bool turkish) : parts_(parts), turkish_(turkish) {
    partStarts_.reserve(parts.size());
    for (const QString& part : parts) {
        // A part without words shares its start with the next one: parts of 3, 0 and 4 words start
        // at 0, 3 and 3.
        partStarts_.append(int(words_.size()));
        words_.append(ReadAlong::words(part, turkish));
    }
}

bool ScriptFollower::isEmpty() const {
    return parts_.isEmpty() || words_.isEmpty();
}

bool ScriptFollower::isAtEnd() const {
    return !words_.isEmpty() && read_ >= wordCount() - 1 && part_ == partCount() - 1;
}

bool ScriptFollower::hasNext() const {
    return part_ + 1 < partCount();
}

int ScriptFollower::partEnd(int partIndex) const {
    return partIndex + 1 < partCount() ? partStarts_[partIndex + 1] : wordCount();
}

ScriptFollower::Range ScriptFollower::range(int partIndex) const {
    if (partIndex < 0 || partIndex >= partCount()) {
        return {};
    }
    const int start = partStarts_[partIndex];
    return Range{start, std::max(start, partEnd(partIndex))};
}

ScriptFollower::Progress ScriptFollower::progress(int partIndex) const {
    const Range span = range(partIndex);
    const int count = span.upper - span.lower;
    Progress result;
    result.count = count;
    result.read = std::clamp(read_ - span.lower, 0, count);
    result.heard = std::max(result.read, std::clamp(voice_ - span.lower, 0, count));
    if (partIndex < part_) {
        result.done = true;
    } else if (partIndex == part_) {
        result.done = count == 0 || result.read >= count - 1;
    }
    return result;
}

int ScriptFollower::partHolding(int word) const {
    if (parts_.isEmpty()) {
        return 0;
    }
    const auto after = std::upper_bound(partStarts_.begin(), partStarts_.end(), word);
    const int holding = after == partStarts_.begin() ? 0 : int(after - partStarts_.begin()) - 1;
    // A position on a part's last word already counts for the next part. With starts 0 and 5, word
    // 3 gives part 0 and word 4 gives part 1.
    if (word < partEnd(holding) - 1) {
        return holding;
    }
    return holding + 1 < partCount() ? holding + 1 : holding;
}

bool ScriptFollower::heard(const QString& text, int task, const QString& source, std::optional<bool> turkishWords,
                           bool sure) {
    if (text.isEmpty() || words_.isEmpty()) {
        return false;
    }
    const auto base = bases_.constFind(source);
    // A known task keeps its old base, so text repeated from its beginning is not matched onto
    // words further on.
    if (base == bases_.constEnd() || base->task != task) {
        bases_.insert(source, Base{task, read_});
    }
    const int baseRead = bases_.value(source).read;

    // The window begins at word 0, so its indices are positions in the whole script; its end
    // limits how far one call can jump ahead.
    const int windowSize = std::min(wordCount(), read_ + lookAhead);
    const ReadAlong::Words window(words_.constData(), size_t(windowSize));
    const QStringList spoken = ReadAlong::words(text, turkishWords.value_or(turkish_));
    const int target =
        ReadAlong::locate(window, read_, baseRead, ReadAlong::Words(spoken.constData(), size_t(spoken.size())));
    if (target <= read_) {
        return false;
    }
    if (sure && !reads(target, spoken)) {
        return false;
    }
    read_ = std::min(target, wordCount());
    voice_ = std::max(voice_, read_);
    part_ = std::max(part_, partHolding(read_));
    return true;
}

bool ScriptFollower::reads(int target, const QStringList& spoken) const {
    const int end = std::min(target, wordCount());
    const int span = end - read_;
    if (span <= 2) {
        return true;
    }
    const QStringList recent = spoken.mid(std::max<qsizetype>(0, spoken.size() - (span + 6)));
    int found = 0;
    for (int i = read_; i < end; ++i) {
        const QString& word = words_[i];
        if (std::any_of(recent.begin(), recent.end(),
                        [&](const QString& heardWord) { return ReadAlong::same(word, heardWord); })) {
            ++found;
        }
    }
    // Three fifths of the words to be passed must match recent speech: 10 words need 6. Failing
    // that, the last three must each match one of the last five spoken.
    if (found * 5 >= span * 3) {
        return true;
    }
    if (spoken.isEmpty()) {
        return false;
    }
    const QStringList lastSpoken = spoken.mid(std::max<qsizetype>(0, spoken.size() - 5));
    for (int i = std::max(end - 3, 0); i < end; ++i) {
        const QString& word = words_[i];
        if (std::none_of(lastSpoken.begin(), lastSpoken.end(),
                         [&](const QString& heardWord) { return ReadAlong::same(word, heardWord); })) {
            return false;
        }
    }
    return true;
}

void ScriptFollower::voiceReached(int word) {
    // The voice may move back as well as forward, but at most three words past read_: with read_
    // at 10, word 20 gives 13.
    voice_ = std::max(read_, std::min({word, read_ + 3, wordCount()}));
}

bool ScriptFollower::next() {
    if (!hasNext()) {
        return false;
    }
    ++part_;
    read_ = std::max(read_, partStarts_[part_]);
    voice_ = std::max(voice_, read_);
    // Without their old bases, sources are matched from the new position on.
    bases_.clear();
    return true;
}

void ScriptFollower::finishPart() {
    if (!hasNext()) {
        return;
    }
    // Unlike next, this keeps the bases, so a running task is still matched from where it began.
    read_ = std::max(read_, partStarts_[part_ + 1]);
    voice_ = std::max(voice_, read_);
    ++part_;
}

void ScriptFollower::jump(int word) {
    if (words_.isEmpty()) {
        return;
    }
    read_ = std::clamp(word, 0, wordCount());
    voice_ = read_;
    part_ = partHolding(read_);
    bases_.clear();
}

ScriptFollower ScriptFollower::extended(const QStringList& newParts) const {
    ScriptFollower longer(newParts, turkish_);
    // Progress carries over when the old words begin the new list, as indices then still mean the
    // same words; the size test keeps std::equal within bounds.
    if (longer.words_.size() < words_.size() || !std::equal(words_.begin(), words_.end(), longer.words_.begin())) {
        return longer;
    }
    longer.read_ = read_;
    longer.voice_ = std::min(std::max(voice_, read_), longer.wordCount());
    longer.part_ = longer.partHolding(read_);
    longer.bases_ = bases_;
    return longer;
}

void ScriptFollower::forget(const QString& source) {
    bases_.remove(source);
}

// count is a number of parts, not words, starting with the current one; number words stay spelled
// out.
QStringList ScriptFollower::upcoming(int count) const {
    if (part_ >= partCount()) {
        return {};
    }
    const QStringList shown = parts_.mid(part_, std::max(count, 0));
    return ReadAlong::plainWords(shown.join(u' '));
}
