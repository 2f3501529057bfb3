#pragma once

#include "HelvaneKit/connect/SignInChoice.h"
#include "HelvaneKit/following/ProviderKind.h"

#include <QString>

#include <functional>
#include <utility>

// What the platform onboarding reports to its host, one callback per user
// action, called on the GUI thread. Each is required: the view moves and
// changes nothing itself, the host hands it a new model.
struct OnboardingCallbacks {
    std::function<void(SignInChoice)> signIn;
    std::function<void(ProviderKind)> selectPrimary;
    // Takes the id of the permission to enable or whose settings to open.
    std::function<void(const QString&)> requestPermission;
    std::function<void()> next;
    std::function<void()> back;
    std::function<void()> skipPhone;
    std::function<void()> finish;

    OnboardingCallbacks(std::function<void(SignInChoice)> signIn, std::function<void(ProviderKind)> selectPrimary,
                        std::function<void(const QString&)> requestPermission, std::function<void()> next,
                        std::function<void()> back, std::function<void()> skipPhone, std::function<void()> finish)
        : signIn(std::move(signIn)),
          selectPrimary(std::move(selectPrimary)),
          requestPermission(std::move(requestPermission)),
          next(std::move(next)),
          back(std::move(back)),
          skipPhone(std::move(skipPhone)),
          finish(std::move(finish)) {}
};
