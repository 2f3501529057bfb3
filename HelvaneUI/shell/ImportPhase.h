#pragma once

#include "HelvaneUI/shell/ImportCandidate.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <variant>

// Where the Projects page's import-in-place flow stands. Two phases are
// equal when they are the same case with equal payloads, so a list of
// candidates in which one more past arrived is another phase.
struct ImportPhase {
    // No import under way.
    struct Idle {
        bool operator==(const Idle&) const = default;
    };
    // A scan of the folder at `path` runs.
    struct Scanning {
        QString path;
        bool operator==(const Scanning&) const = default;
    };
    // The scan found these folders; the user chooses which to import.
    struct Review {
        QList<ImportCandidate> candidates;
        bool operator==(const Review&) const = default;
    };
    // The chosen folders, their past filling in; the user chooses which the
    // AI learns from.
    struct Context {
        QList<ImportCandidate> candidates;
        bool operator==(const Context&) const = default;
    };
    struct Importing {
        bool operator==(const Importing&) const = default;
    };
    // The names of the projects imported.
    struct Done {
        QStringList names;
        bool operator==(const Done&) const = default;
    };
    // What to tell the user.
    struct Failed {
        QString message;
        bool operator==(const Failed&) const = default;
    };
    using Value = std::variant<Idle, Scanning, Review, Context, Importing, Done, Failed>;

    Value value;

    static ImportPhase idle() { return {Idle{}}; }
    static ImportPhase scanning(QString path) { return {Scanning{std::move(path)}}; }
    static ImportPhase review(QList<ImportCandidate> candidates) { return {Review{std::move(candidates)}}; }
    static ImportPhase context(QList<ImportCandidate> candidates) { return {Context{std::move(candidates)}}; }
    static ImportPhase importing() { return {Importing{}}; }
    static ImportPhase done(QStringList names) { return {Done{std::move(names)}}; }
    static ImportPhase failed(QString message) { return {Failed{std::move(message)}}; }

    // The payload of one case, or nullptr in any other.
    template <typename Case>
    const Case* as() const {
        return std::get_if<Case>(&value);
    }

    // The review's starting selection: the path of its one folder not yet
    // imported when there is exactly one such; empty otherwise, and in
    // every other phase.
    QSet<QString> initialImportSelection() const;

    bool operator==(const ImportPhase&) const = default;
};
