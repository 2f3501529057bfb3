#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Follows a speaker through a script cut into parts: how far they have read,
// how far their voice has reached, and which part is current. A plain value:
// copies are independent; it never fails, out-of-range arguments are
// clamped or answered with empty results.
class ScriptFollower {
public:
    struct Progress {
        int read = 0;
        int heard = 0;
        bool done = false;
        int count = 0;
        bool operator==(const Progress&) const = default;
    };

    // A half-open range of word indices.
    struct Range {
        int lower = 0;
        int upper = 0;
        bool operator==(const Range&) const = default;
    };

    // Script words past `read` that one recognition result may reach.
    static constexpr int lookAhead = 60;

    ScriptFollower(const QString& text, bool turkish);
    ScriptFollower(const QStringList& parts, bool turkish);

    const QStringList& parts() const { return parts_; }
    const QStringList& words() const { return words_; }
    const QList<int>& partStarts() const { return partStarts_; }
    bool turkish() const { return turkish_; }
    int read() const { return read_; }
    int voice() const { return voice_; }
    int part() const { return part_; }

    int partCount() const { return int(parts_.size()); }
    bool isEmpty() const;
    bool isAtEnd() const;
    bool hasNext() const;
    Range range(int partIndex) const;
    Progress progress(int partIndex) const;
    int partHolding(int word) const;

    // Moves `read` by the words of one recognition result: the whole text of
    // the source's current task. `turkishWords` overrides the follower's own
    // number table; `sure` checks that the move was really heard. True when
    // `read` moved.
    bool heard(const QString& text, int task, const QString& source, std::optional<bool> turkishWords = std::nullopt,
               bool sure = false);
    void voiceReached(int word);
    bool next();
    void finishPart();
    void jump(int word);
    ScriptFollower extended(const QStringList& newParts) const;
    void forget(const QString& source);
    QStringList upcoming(int partCount) const;

    bool operator==(const ScriptFollower&) const = default;

private:
    struct Base {
        int task = 0;
        int read = 0;
        bool operator==(const Base&) const = default;
    };

    int wordCount() const { return int(words_.size()); }
    int partEnd(int partIndex) const;
    bool reads(int target, const QStringList& spoken) const;

    QStringList parts_;
    QStringList words_;
    QList<int> partStarts_;
    bool turkish_ = false;
    int read_ = 0;
    int voice_ = 0;
    int part_ = 0;
    QHash<QString, Base> bases_;
};
