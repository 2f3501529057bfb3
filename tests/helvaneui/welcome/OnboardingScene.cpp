/*
 * Builds the QML text that places the onboarding view and a named list of models that puts it on
 * each page in its various states. Tests pass view() to an OffscreenWindow, fetch the view model
 * from that scene with viewModel(), and hand it one model at a time. The names in the list serve
 * as keys: one test looks models up by them and another makes picture names from them, so they
 * must stay unique and stable. Nothing is shared between calls, as pages() builds its list afresh
 * each time.
 */
#include "OnboardingScene.h"

namespace onboardingscene {

namespace {

using Step = OnboardingState::Step;
using SignInStatus = OnboardingModel::SignInStatus;
using Pairing = OnboardingModel::Pairing;

// Starts a page after sign-in with Google as the choice made. The phone-failed model overrides
// this with a local sign-in.
OnboardingModel on(Step step) {
    OnboardingModel model;
    model.state.step = step;
    model.state.signIn = SignInChoice::google;
    return model;
}

}  // namespace

QByteArray view() {
    return "OnboardingView { objectName: \"onboarding\"; anchors.fill: parent }";
}

// Null when the scene holds no object of that name or one of another type, so callers assert the
// result before they use it.
helvaneui::OnboardingViewModel* viewModel(const OffscreenWindow& scene) {
    return qobject_cast<helvaneui::OnboardingViewModel*>(scene.find("onboardingViewModel"));
}

DetectedAdapter adapter(ProviderKind provider, AdapterDetection status, const QString& version) {
    DetectedAdapter found;
    found.provider = provider;
    found.status = status;
    // An empty version leaves the field as DetectedAdapter sets it up, so a caller that gives no
    // version does not store an empty text.
    if (!version.isEmpty()) {
        found.version = version;
    }
    return found;
}

// Each append stores a copy, so one model can be edited and appended again without touching the
// earlier entries. Edits carry over to the later entries of the same page, which makes the order
// of the lines matter.
QList<std::pair<QString, OnboardingModel>> pages() {
    QList<std::pair<QString, OnboardingModel>> all;
    OnboardingModel signIn;
    all.append({QStringLiteral("signin-idle"), signIn});
    signIn.signInStatus = SignInStatus::InProgress{};
    all.append({QStringLiteral("signin-waiting"), signIn});
    signIn.signInStatus = SignInStatus::Cancelled{};
    all.append({QStringLiteral("signin-cancelled"), signIn});
    signIn.signInStatus = SignInStatus::Failed{QStringLiteral("Google refused the sign-in.")};
    // Replaces the default provenance, so the failed state also covers a local source and the next
    // one a connect source.
    signIn.provenance = DataProvenance::localRunner();
    all.append({QStringLiteral("signin-failed"), signIn});
    signIn.signInStatus = SignInStatus::Unavailable{QStringLiteral("Sign-in is not offered on this server.")};
    signIn.provenance = DataProvenance::connect(QStringLiteral("https://connect.example"));
    all.append({QStringLiteral("signin-unavailable"), signIn});

    OnboardingModel choose = on(Step::chooseAI);
    all.append({QStringLiteral("choose-empty"), choose});
    // The loading state comes with rows already in place, so a search still running is shown
    // beside three adapters of different status.
    choose.adaptersLoading = true;
    choose.adapters = {adapter(ProviderKind::claude, AdapterDetection::verifiedSignedIn, QStringLiteral("2.1.0")),
                       adapter(ProviderKind::codex, AdapterDetection::signInRequired),
                       adapter(ProviderKind::gemini, AdapterDetection::unsupported)};
    choose.state.primary = ProviderKind::claude;
    all.append({QStringLiteral("choose-loading"), choose});

    OnboardingModel capabilities = on(Step::permissions);
    // One permission for each of four statuses, so a single model covers the different looks of a
    // row.
    capabilities.permissions = {
        PermissionItem{QStringLiteral("screen"), QStringLiteral("Screen"), QStringLiteral("See what you share."), true,
                       PermissionStatus::notDetermined},
        PermissionItem{QStringLiteral("mic"), QStringLiteral("Microphone"), QStringLiteral("Hear your voice."), true,
                       PermissionStatus::granted},
        PermissionItem{QStringLiteral("keys"), QStringLiteral("Keyboard"), QStringLiteral("Press keys for you."), true,
                       PermissionStatus::denied},
        PermissionItem{QStringLiteral("files"), QStringLiteral("Files"), QStringLiteral("Read your documents."), true,
                       PermissionStatus::requiresRelaunch},
    };
    all.append({QStringLiteral("capabilities"), capabilities});

    OnboardingModel phone = on(Step::phone);
    all.append({QStringLiteral("phone-unavailable"), phone});
    // The time is a fixed moment in UTC and not taken from the clock, so the model is the same in
    // every run.
    phone.pairing = Pairing::Ready{QStringLiteral("helvane-enroll:ch_1:bm9uY2U="), QStringLiteral("731 204"),
                                   QDateTime(QDate(2027, 1, 4), QTime(14, 5), Qt::UTC)};
    all.append({QStringLiteral("phone-offer"), phone});
    phone.pairing =
        Pairing::AwaitingConfirmation{QStringLiteral("Ada's iPhone"), QStringLiteral("amber river lantern")};
    all.append({QStringLiteral("phone-confirm"), phone});
    phone.pairing = Pairing::Paired{QStringLiteral("Ada's iPhone")};
    all.append({QStringLiteral("phone-paired"), phone});
    phone.pairing = Pairing::Failed{QStringLiteral("The offer expired.")};
    phone.state.signIn = SignInChoice::local;
    all.append({QStringLiteral("phone-failed"), phone});

    // The bare state has neither a chosen provider nor a paired phone; the full one adds both.
    OnboardingModel ready = on(Step::done);
    all.append({QStringLiteral("ready-bare"), ready});
    ready.state.primary = ProviderKind::codex;
    ready.state.phonePaired = true;
    all.append({QStringLiteral("ready-full"), ready});
    return all;
}

}  // namespace onboardingscene
