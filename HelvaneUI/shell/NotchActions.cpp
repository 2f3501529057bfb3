/*
 * Fills the callback set, either from callables given one by one or from `approvePlan` alone.
 */
#include "HelvaneUI/shell/NotchActions.h"

// The `reviewComposer` argument ends up in `reviewPlan`. `openResultRef` and `openReady` are not
// parameters and keep their do-nothing defaults until `withResults` replaces them.
NotchActions::NotchActions(Action openWorkspace, Action collapse, Action expand, Action focusComposer,
                           std::function<void(const QString&, qint64)> approvePlan, Action reviewComposer,
                           Action openResult, Action openSecureAction, std::function<void(const QString&)> mediaCommand)
    : openWorkspace(std::move(openWorkspace)),
      collapse(std::move(collapse)),
      expand(std::move(expand)),
      focusComposer(std::move(focusComposer)),
      approvePlan(std::move(approvePlan)),
      reviewPlan(std::move(reviewComposer)),
      openResult(std::move(openResult)),
      openSecureAction(std::move(openSecureAction)),
      mediaCommand(std::move(mediaCommand)) {}

NotchActions::NotchActions(std::function<void(const QString&, qint64)> approvePlan)
    : NotchActions([] {}, [] {}, [] {}, [] {}, std::move(approvePlan)) {}

NotchActions NotchActions::withResults(std::function<void(const ResultRef&)> open, Action ready) const {
    NotchActions copy = *this;
    copy.openResultRef = std::move(open);
    copy.openReady = std::move(ready);
    return copy;
}
