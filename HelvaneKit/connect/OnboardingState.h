#pragma once

#include "HelvaneKit/connect/Edition.h"
#include "HelvaneKit/connect/SignInChoice.h"
#include "HelvaneKit/following/ProviderKind.h"

#include <array>
#include <optional>

// Where the platform onboarding stands: the step shown, how the user signs
// in, the primary AI and whether a phone was paired. Only assignment makes
// phonePaired true.
struct OnboardingState {
    enum class Step {
        signIn = 0,
        chooseAI = 1,
        permissions = 2,
        phone = 3,
        done = 4
    };
    static const std::array<Step, 5>& allSteps();
    // The step of raw value 0 to 4; none for any other number.
    static std::optional<Step> stepFromRawValue(int raw);

    Step step = Step::signIn;
    std::optional<SignInChoice> signIn;
    std::optional<ProviderKind> primary;
    bool phonePaired = false;

    // None until a sign-in is chosen; local for a local sign-in, connected
    // for Apple and Google.
    std::optional<Edition> edition() const;

    // Keeps the choice and goes on to choosing the AI, from any step.
    void choose(SignInChoice choice);
    // Keeps the primary AI; the step stays.
    void select(ProviderKind provider);
    // The following step; done stays done.
    void next();
    // The preceding step; signIn stays signIn.
    void back();
    // Leaves the phone unpaired and finishes.
    void skipPhone();

    bool operator==(const OnboardingState&) const = default;
};

size_t qHash(const OnboardingState& state, size_t seed = 0);
