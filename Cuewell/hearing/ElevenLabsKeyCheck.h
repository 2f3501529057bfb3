#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// One look at whether ElevenLabs takes a key: the account the key belongs
// to is asked for, without a redirect ever carrying the key elsewhere.
class ElevenLabsKeyCheck {
public:
    struct Verdict {
        enum class Kind {
            // ElevenLabs answered with the key's account, or said the key
            // lacks a permission (so the key itself is real).
            taken,
            refused,
            // The request never got an answer from ElevenLabs.
            unreached
        };
        Kind kind = Kind::unreached;
        // For a key not taken: the sentence the user reads.
        QString sentence;
        bool operator==(const Verdict&) const = default;
    };

    static constexpr int timeoutMs = 15000;

    static QCoro::Task<Verdict> check(QString key);
};
