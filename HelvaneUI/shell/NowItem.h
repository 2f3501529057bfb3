#pragma once

#include "HelvaneKit/following/ProviderKind.h"

#include <QString>

#include <optional>

// What one agent or goal is doing now, as the live activity reports it.
// Goals have ids beginning "goal-". Not the phone snapshot's item
// (MacSnapshotNowItem): this one is what the shell's rows read.
struct NowItem {
    struct State {
        enum class Case {
            waitingForYou,
            waitingOn,
            stopped,
            working,
            // Working, but no sign of life for a while.
            silent,
            done
        };
        Case kind = Case::working;
        // What the item waits for or why it stopped; empty for the others.
        QString text;

        static State waitingForYou(QString text) { return {Case::waitingForYou, std::move(text)}; }
        static State waitingOn(QString text) { return {Case::waitingOn, std::move(text)}; }
        static State stopped(QString text) { return {Case::stopped, std::move(text)}; }
        static State working() { return {Case::working, QString()}; }
        static State silent() { return {Case::silent, QString()}; }
        static State done() { return {Case::done, QString()}; }

        bool operator==(const State&) const = default;
    };

    QString id;
    QString who;
    std::optional<ProviderKind> provider;
    QString title;
    // May hold several lines.
    std::optional<QString> detail;
    State state;
    // The name of the project the item belongs to.
    std::optional<QString> project;

    bool operator==(const NowItem&) const = default;
};
