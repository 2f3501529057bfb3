/*
 * Moves the onboarding along by arithmetic on the step's number and derives the edition from the
 * sign-in choice. next and back go one step and stop at the ends, while choose and skipPhone jump
 * to a fixed step.
 */
#include "HelvaneKit/connect/OnboardingState.h"

#include <QHashFunctions>

const std::array<OnboardingState::Step, 5>& OnboardingState::allSteps() {
    static constexpr std::array<Step, 5> steps{Step::signIn, Step::chooseAI, Step::permissions, Step::phone,
                                               Step::done};
    return steps;
}

std::optional<OnboardingState::Step> OnboardingState::stepFromRawValue(int raw) {
    // Searching the list instead of casting turns 5 or -1 into none.
    for (const Step step : allSteps()) {
        if (int(step) == raw) {
            return step;
        }
    }
    return std::nullopt;
}

std::optional<Edition> OnboardingState::edition() const {
    if (!signIn) {
        return std::nullopt;
    }
    return *signIn == SignInChoice::local ? Edition::local : Edition::connected;
}

void OnboardingState::choose(SignInChoice choice) {
    signIn = choice;
    step = Step::chooseAI;
}

void OnboardingState::select(ProviderKind provider) {
    primary = provider;
}

void OnboardingState::next() {
    if (step != Step::done) {
        // Relies on the step values running from 0 to 4 without a gap: phone, 3, becomes done, 4.
        step = Step(int(step) + 1);
    }
}

void OnboardingState::back() {
    if (step != Step::signIn) {
        step = Step(int(step) - 1);
    }
}

void OnboardingState::skipPhone() {
    phonePaired = false;
    step = Step::done;
}

size_t qHash(const OnboardingState& state, size_t seed) {
    // Whether each optional is set goes in first; the values follow only where there are any.
    seed = qHashMulti(seed, int(state.step), state.signIn.has_value(), state.primary.has_value(), state.phonePaired);
    seed = state.signIn ? WireEnum<SignInChoice>::hash(*state.signIn, seed) : seed;
    return state.primary ? qHash(*state.primary, seed) : seed;
}
