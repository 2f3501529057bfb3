/*
 * Covers the first-run setup: what is shown for each detected adapter, which adapters may be the
 * primary choice, and how the onboarding state moves. An adapter's setup line and its fitness as
 * primary both follow from its provider and detection status together. The onboarding state is a
 * plain value whose fields can be set directly, while next(), back(), choose() and skipPhone()
 * move its step. The raw values used for storage or transfer are checked apart from the texts
 * shown to people.
 */
#include "HelvaneKit/connect/OnboardingState.h"
#include "HelvaneKit/connect/DetectedAdapter.h"
#include "HelvaneKit/connect/PermissionStatus.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Leaves the version empty and the probe text fixed, so two adapters made here differ only in
// provider or status.
DetectedAdapter adapter(ProviderKind provider, AdapterDetection status) {
    return DetectedAdapter{provider, status, std::nullopt, QStringLiteral("test probe")};
}

}  // namespace

TEST(DetectedAdapters, TheSetupLineAndThePrimaryChoiceFollowTheirOrder) {
    using enum AdapterDetection;
    struct Case {
        ProviderKind provider;
        AdapterDetection status;
        const char* line;
        bool primary;
    };
    // The rows show which rule goes first. "Not installed" and the desktop line hold whatever the
    // provider, as gemini and bedrock show. After that gemini, antigravity and custom read as
    // pending, even when signed in. Only for claude and codex does the sign-in status matter, and
    // statuses that neither confirm nor ask for a sign-in read as not verified.
    const Case cases[] = {
        {ProviderKind::claude, verifiedSignedIn, "Signed in on this computer", true},
        {ProviderKind::codex, verifiedSignedIn, "Signed in on this computer", true},
        {ProviderKind::gemini, verifiedSignedIn, "Detected · Helvane integration pending", false},
        {ProviderKind::antigravity, signInRequired, "Detected · Helvane integration pending", false},
        {ProviderKind::custom, detected, "Detected · Helvane integration pending", false},
        {ProviderKind::codex, detected, "Sign-in could not be verified", false},
        {ProviderKind::codex, unknown, "Sign-in could not be verified", false},
        {ProviderKind::codex, unsupported, "Sign-in could not be verified", false},
        {ProviderKind::claude, signInRequired, "Sign-in required", false},
        {ProviderKind::claude, notInstalled, "Not installed", false},
        {ProviderKind::gemini, notInstalled, "Not installed", false},
        {ProviderKind::bedrock, desktopOnly, "Desktop app found · CLI required", false},
        {ProviderKind::claude, desktopOnly, "Desktop app found · CLI required", false},
    };
    for (const Case& each : cases) {
        const DetectedAdapter probed = adapter(each.provider, each.status);
        SCOPED_TRACE(probed.id().toStdString() + " " + WireEnum<AdapterDetection>::rawValue(each.status).toStdString());
        // Compared as std::string, so the UTF-8 bytes of the expected line, the middle dot
        // included, are matched by content.
        EXPECT_EQ(probed.setupStatus().toStdString(), each.line);
        EXPECT_EQ(probed.canUseAsPrimary(), each.primary);
    }
}

// The id comes from the provider alone, so it can't tell two findings for one provider apart;
// equality also looks at the status and the version.
TEST(DetectedAdapters, AdaptersOfOneProviderShareAnIdButDiffer) {
    const DetectedAdapter signedIn = adapter(ProviderKind::codex, AdapterDetection::verifiedSignedIn);
    const DetectedAdapter found = adapter(ProviderKind::codex, AdapterDetection::detected);
    EXPECT_EQ(signedIn.id(), "codex");
    EXPECT_EQ(signedIn.id(), found.id());
    EXPECT_NE(signedIn, found);
    DetectedAdapter versioned = found;
    versioned.version = QStringLiteral("1.2.0");
    EXPECT_NE(versioned, found);
    // Four entries leave three: the repeated one collapses, while the one with a version stays
    // separate. The hash must agree with equality for this to hold.
    EXPECT_EQ((QSet<DetectedAdapter>{signedIn, found, versioned, found}.size()), 3);
}

// A setup line can't be read back as a status. The status is stored as "Signed in (verified)",
// whereas the line on screen says "Signed in on this computer".
TEST(DetectedAdapters, SetupLinesAreNotRawValues) {
    EXPECT_EQ(WireEnum<AdapterDetection>::fromRawValue(u"Signed in on this Mac"), std::nullopt);
    EXPECT_EQ(WireEnum<AdapterDetection>::fromRawValue(u"Signed in on this computer"), std::nullopt);
    EXPECT_EQ(WireEnum<AdapterDetection>::fromRawValue(u"Signed in (verified)"), AdapterDetection::verifiedSignedIn);
    EXPECT_EQ(WireEnum<PermissionStatus>::fromRawValue(u"Unavailable here"), PermissionStatus::unavailable);
    EXPECT_EQ(WireEnum<PermissionStatus>::fromRawValue(u"enabled"), std::nullopt);
}

TEST(Onboarding, AFreshStateHasChosenNothing) {
    const OnboardingState fresh;
    EXPECT_EQ(fresh.step, OnboardingState::Step::signIn);
    EXPECT_EQ(fresh.signIn, std::nullopt);
    // The edition has no value before a sign-in choice; it does not default to the local one.
    EXPECT_EQ(fresh.edition(), std::nullopt);
    EXPECT_EQ(fresh.primary, std::nullopt);
    EXPECT_FALSE(fresh.phonePaired);
}

TEST(Onboarding, StepsMoveByTheirTable) {
    using enum OnboardingState::Step;
    struct Move {
        OnboardingState::Step from;
        OnboardingState::Step next;
        OnboardingState::Step back;
    };
    // Both ends hold still: going back from signIn stays there, and so does going on from done.
    const Move moves[] = {
        {signIn, chooseAI, signIn},
        {chooseAI, permissions, signIn},
        {permissions, phone, chooseAI},
        {phone, done, permissions},
        {done, done, phone},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(int(move.from));
        // Each direction starts from a state of its own, since next() changes the state it is
        // called on.
        OnboardingState forward;
        forward.step = move.from;
        forward.next();
        EXPECT_EQ(forward.step, move.next);
        OnboardingState backward;
        backward.step = move.from;
        backward.back();
        EXPECT_EQ(backward.step, move.back);
    }
    EXPECT_EQ(OnboardingState::allSteps().size(), 5u);
    // Raw step values count from zero, so 3 is the fourth step, phone. With five steps, 5 is
    // already out of range and gives nullopt, as does -1.
    EXPECT_EQ(OnboardingState::stepFromRawValue(3), phone);
    EXPECT_EQ(OnboardingState::stepFromRawValue(5), std::nullopt);
    EXPECT_EQ(OnboardingState::stepFromRawValue(-1), std::nullopt);
}

// Starts at permissions to show that choose() sets the step to chooseAI and does not simply go one
// step on from where it is.
TEST(Onboarding, ChoicesSetTheEditionAndSkippingThePhoneUnpairsIt) {
    OnboardingState state;
    state.step = OnboardingState::Step::permissions;
    state.choose(SignInChoice::local);
    EXPECT_EQ(state.step, OnboardingState::Step::chooseAI);
    EXPECT_EQ(state.edition(), Edition::local);
    state.choose(SignInChoice::google);
    // Google and Apple both lead to the connected edition; of the choices tried here only local
    // gives the local one. A later choice replaces the earlier one.
    EXPECT_EQ(state.edition(), Edition::connected);
    EXPECT_EQ(WireEnum<Edition>::rawValue(*state.edition()), "Connected");
    state.choose(SignInChoice::apple);
    EXPECT_EQ(state.edition(), Edition::connected);

    state.select(ProviderKind::codex);
    EXPECT_EQ(state.primary, ProviderKind::codex);
    // Selecting a provider records it but leaves the step alone; moving on takes a separate call
    // to next().
    EXPECT_EQ(state.step, OnboardingState::Step::chooseAI);
    state.primary = std::nullopt;
    EXPECT_EQ(state.primary, std::nullopt);

    // Set to true first, so that the check can see skipPhone() clear it. The step jumps straight
    // from chooseAI to done, past permissions and phone.
    state.phonePaired = true;
    state.skipPhone();
    EXPECT_FALSE(state.phonePaired);
    EXPECT_EQ(state.step, OnboardingState::Step::done);
    EXPECT_EQ(WireEnum<SignInChoice>::fromRawValue(u"Google"), std::nullopt);
}
