/*
 * Builds the set of callbacks through which the welcome steps reach the host. The constructor
 * takes the basic ones, and each with…() method returns a copy with one more set, so calls can be
 * chained and the original stays unchanged.
 */
#include "HelvaneUI/welcome/MacWelcomeActions.h"

#include <utility>

// Arguments go by position: openSettings, createInvite and copy share one type, so swapping them
// would still compile.
MacWelcomeActions::MacWelcomeActions(std::function<void(SignInChoice)> signIn, std::function<void()> devSignIn,
                                     std::function<void(const QString&)> openSettings,
                                     std::function<void(const QString&)> createInvite,
                                     std::function<void(const QString&)> copy, std::function<void()> startPhone,
                                     std::function<void()> finish)
    : signIn(std::move(signIn)),
      devSignIn(std::move(devSignIn)),
      openSettings(std::move(openSettings)),
      createInvite(std::move(createInvite)),
      copy(std::move(copy)),
      startPhone(std::move(startPhone)),
      finish(std::move(finish)) {}

MacWelcomeActions MacWelcomeActions::inert() {
    // Empty lambdas rather than empty std::function objects, because calling an empty
    // std::function throws std::bad_function_call.
    return MacWelcomeActions([](SignInChoice) {}, [] {}, [](const QString&) {}, [](const QString&) {},
                             [](const QString&) {}, [] {}, [] {});
}

MacWelcomeActions MacWelcomeActions::withJoin(std::function<void()> callback) const {
    // This local hides the callback member named copy within the method.
    MacWelcomeActions copy = *this;
    copy.join = std::move(callback);
    return copy;
}

MacWelcomeActions MacWelcomeActions::withRetry(std::function<void()> callback) const {
    MacWelcomeActions copy = *this;
    copy.retry = std::move(callback);
    return copy;
}

MacWelcomeActions MacWelcomeActions::withProviderCheck(std::function<void()> callback) const {
    MacWelcomeActions copy = *this;
    copy.checkProviders = std::move(callback);
    return copy;
}

MacWelcomeActions MacWelcomeActions::withProviderSignIn(std::function<void(ProviderKind)> callback) const {
    MacWelcomeActions copy = *this;
    copy.signInProvider = std::move(callback);
    return copy;
}

MacWelcomeActions MacWelcomeActions::withPermissionCheck(std::function<void()> callback) const {
    // The copy carries over callbacks set earlier, so the order of different with…() calls does
    // not matter; repeating one replaces its callback.
    MacWelcomeActions copy = *this;
    copy.refreshPermissions = std::move(callback);
    return copy;
}
