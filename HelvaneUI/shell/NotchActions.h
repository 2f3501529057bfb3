#pragma once

#include "HelvaneKit/results/ResultRef.h"

#include <QString>

#include <functional>

// The callbacks through which every control of the notch's mode surfaces
// reaches the host, called on the GUI thread with plain values. Only
// `approvePlan` must be given; every other one does nothing until set.
struct NotchActions {
    using Action = std::function<void()>;

    NotchActions(
        Action openWorkspace, Action collapse, Action expand, Action focusComposer,
        std::function<void(const QString& planId, qint64 revision)> approvePlan, Action reviewComposer = [] {},
        Action openResult = [] {}, Action openSecureAction = [] {},
        std::function<void(const QString& command)> mediaCommand = [](const QString&) {});
    // Every callback but `approvePlan` doing nothing.
    explicit NotchActions(std::function<void(const QString& planId, qint64 revision)> approvePlan);

    // A copy whose `openResultRef` and `openReady` are the two given; the
    // other nine are carried over.
    NotchActions withResults(std::function<void(const ResultRef&)> open, Action ready) const;

    Action openWorkspace;
    Action collapse;
    Action expand;
    Action focusComposer;
    std::function<void(const QString& planId, qint64 revision)> approvePlan;
    // Opens the plan for review instead of approving it.
    Action reviewPlan;
    Action openResult;
    Action openSecureAction;
    // "previous", "toggle" or "next" from the media surface.
    std::function<void(const QString& command)> mediaCommand;
    std::function<void(const ResultRef&)> openResultRef = [](const ResultRef&) {};
    Action openReady = [] {};
};
