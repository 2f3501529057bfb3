#pragma once

#include "HelvaneKit/connect/SignInChoice.h"
#include "HelvaneKit/following/ProviderKind.h"

#include <QString>

#include <functional>

// What the welcome flow asks of its host, as callbacks called on the GUI
// thread. The host does the work and writes the outcome into the model.
// The five callbacks the initializer does not take do nothing until a
// `with…` builder supplies them; each builder returns a changed copy.
struct MacWelcomeActions {
    std::function<void(SignInChoice)> signIn;
    std::function<void()> devSignIn;
    std::function<void()> join = [] {};
    std::function<void()> retry = [] {};
    std::function<void()> checkProviders = [] {};
    std::function<void(ProviderKind)> signInProvider = [](ProviderKind) {};
    std::function<void()> refreshPermissions = [] {};
    // Takes the id of the permission to allow.
    std::function<void(const QString&)> openSettings;
    std::function<void(const QString&)> createInvite;
    // Takes the text to copy.
    std::function<void(const QString&)> copy;
    std::function<void()> startPhone;
    std::function<void()> finish;

    MacWelcomeActions(std::function<void(SignInChoice)> signIn, std::function<void()> devSignIn,
                      std::function<void(const QString&)> openSettings,
                      std::function<void(const QString&)> createInvite, std::function<void(const QString&)> copy,
                      std::function<void()> startPhone, std::function<void()> finish);
    // Every callback doing nothing.
    static MacWelcomeActions inert();

    MacWelcomeActions withJoin(std::function<void()> callback) const;
    MacWelcomeActions withRetry(std::function<void()> callback) const;
    MacWelcomeActions withProviderCheck(std::function<void()> callback) const;
    MacWelcomeActions withProviderSignIn(std::function<void(ProviderKind)> callback) const;
    MacWelcomeActions withPermissionCheck(std::function<void()> callback) const;
};
