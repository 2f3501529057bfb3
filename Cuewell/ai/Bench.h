#pragma once

#include <QList>
#include <QString>

#include <optional>

// One measured model of the model comparison: how soon its answers start,
// its worst wait, and how many answers were right.
struct Bench {
    QString model;  // a PrompterModel raw value for Claude, a Codex model id for OpenAI
    QString name;
    double first = 0;  // seconds to the first words
    double worst = 0;  // seconds of the longest wait
    int right = 0;
    int of = 0;
    std::optional<int> saved;  // right beyond the user's files; none when not measured
    int savedOf = 0;

    bool operator==(const Bench&) const = default;

    // The built-in measurements, fastest first.
    static const QList<Bench>& all();

    // The row's strength and its weakness (none when it has none), as the
    // model comparison shows them.
    QString plus() const;
    std::optional<QString> minus() const;
};
