#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A folder the Projects page's import offers to take in place; the import
// flow fills it.
struct ImportCandidate {
    bool operator==(const ImportCandidate&) const = default;
};

// The phase of the Projects page's import-in-place flow. Two phases are
// equal when they are the same case with equal carried values.
struct ImportPhase {
    enum class Case {
        idle,
        scanning,
        review,
        context,
        importing,
        done,
        failed
    };
    Case kind = Case::idle;
    // What is being scanned (scanning) or what went wrong (failed).
    QString text;
    // The candidates under review (review, context).
    QList<ImportCandidate> candidates;
    // What was imported (done).
    QStringList lines;

    static ImportPhase idle() { return {}; }
    static ImportPhase scanning(QString text) { return {Case::scanning, std::move(text), {}, {}}; }
    static ImportPhase review(QList<ImportCandidate> candidates) {
        return {Case::review, {}, std::move(candidates), {}};
    }
    static ImportPhase context(QList<ImportCandidate> candidates) {
        return {Case::context, {}, std::move(candidates), {}};
    }
    static ImportPhase importing() { return {Case::importing, {}, {}, {}}; }
    static ImportPhase done(QStringList lines) { return {Case::done, {}, {}, std::move(lines)}; }
    static ImportPhase failed(QString text) { return {Case::failed, std::move(text), {}, {}}; }

    bool operator==(const ImportPhase&) const = default;
};
