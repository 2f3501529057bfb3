/*
 * Supplies the wording of the onboarding pages, from fixed labels to lines built out of the state.
 * Each fixed phrase goes through one translation helper, and names, codes and times are put in
 * afterwards. The functions keep no state of their own, so a text reflects only its arguments and
 * the language and locale in force at the call.
 */
#include "HelvaneUI/welcome/OnboardingTexts.h"

#include "HelvaneUI/foundation/ClockTime.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace onboardingtexts {

namespace {

QString onboardingText(const char* key) {
    // The context "Onboarding" must match the one in the translation files. Qt returns the key
    // itself when it finds no translation, so the English text doubles as the fallback.
    return QCoreApplication::translate("Onboarding", key);
}

}  // namespace

QString brand() {
    return onboardingText("Helvane");
}

QString counter(OnboardingState::Step step) {
    if (step == OnboardingState::Step::done) {
        return onboardingText("Home");
    }
    // Steps count from zero and the display from one, so a step of value 2 reads "3 / 4". The done
    // step is taken out above because it is not one of the four.
    return onboardingText("%1 / 4").arg(int(step) + 1);
}

QString back() {
    return onboardingText("Back");
}

QString introTitle() {
    return onboardingText("Your AI. Everywhere.");
}

QString introSubtitle() {
    return onboardingText("Bring your existing agents into one seamless workspace.");
}

QString continueWithApple() {
    return onboardingText("Continue with Apple");
}

QString continueWithGoogle() {
    return onboardingText("Continue with Google");
}

QString useLocally() {
    return onboardingText("Use locally without an account");
}

QString waitingForBrowser() {
    return onboardingText("Waiting for the system browser\u2026");
}

QString signInCancelled() {
    return onboardingText("Sign-in cancelled. You can try again.");
}

QString chooseTitle() {
    return onboardingText("Choose your AI");
}

QString chooseSubtitle(const std::optional<SignInChoice>& signIn) {
    QString account;
    // An empty optional equals none of the choices, so without a sign-in the account label stays
    // empty and only the second part is returned.
    if (signIn == SignInChoice::apple || signIn == SignInChoice::google) {
        account = onboardingText("Connected");
    } else if (signIn == SignInChoice::local) {
        account = onboardingText("Local edition");
    }
    return account + onboardingText(" \u00B7 Detected tools");
}

QString checkingTools() {
    return onboardingText("Checking installed tools\u2026");
}

QString noToolFound() {
    return onboardingText(
        "No supported AI tool was found. You can install one later or continue with the labeled fake adapter.");
}

QString adapterStatus(AdapterDetection status) {
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added status. The empty text after the switch serves values outside the enum.
    switch (status) {
    case AdapterDetection::detected:
        return onboardingText("Detected");
    case AdapterDetection::desktopOnly:
        return onboardingText("Desktop app found \u00B7 CLI required");
    case AdapterDetection::verifiedSignedIn:
        return onboardingText("Signed in (verified)");
    case AdapterDetection::signInRequired:
        return onboardingText("Sign-in required");
    case AdapterDetection::notInstalled:
        return onboardingText("Not installed");
    case AdapterDetection::unknown:
        return onboardingText("Status unknown");
    case AdapterDetection::unsupported:
        return onboardingText("Unsupported");
    }
    return {};
}

QString paidUsageNote() {
    return onboardingText("Choosing a provider does not authorize paid usage.");
}

QString continueWith(const std::optional<ProviderKind>& primary) {
    // The provider's name is appended as it comes, outside the translated text. Without a primary
    // an ellipsis takes its place.
    return onboardingText("Continue with ") + (primary ? primary->displayName() : QStringLiteral("\u2026"));
}

QString capabilitiesTitle() {
    return onboardingText("Make it seamless.");
}

QString capabilitiesSubtitle() {
    return onboardingText("Enable capabilities when you need them. Chat works without screen or control access.");
}

QString enable() {
    return onboardingText("Enable");
}

QString openSettings() {
    return onboardingText("Open Settings");
}

QString enabled() {
    return onboardingText("\u2713 Enabled");
}

QString relaunchRequired() {
    return onboardingText("Relaunch required");
}

QString unavailableHere() {
    return onboardingText("Unavailable here");
}

QString unknownStatus() {
    return onboardingText("Unknown");
}

QString continueOn() {
    return onboardingText("Continue");
}

QString setUpLater() {
    return onboardingText("Set up later");
}

QString phoneTitle() {
    return onboardingText("Take it with you.");
}

QString phoneSubtitle(const std::optional<SignInChoice>& signIn) {
    // Only the local choice gets the network wording; an absent choice gets the account text, just
    // as Apple and Google do.
    if (signIn == SignInChoice::local) {
        return onboardingText("Optional local network pairing.");
    }
    return onboardingText("Pair a trusted iPhone with your Helvane account. No provider mobile app needed.");
}

QString codeLine(const QString& code, const QDateTime& expires) {
    const QLocale locale;
    // Both values go in with a single arg call, so a "%2" inside the code would stay as text and
    // not be replaced by the time. A default QLocale follows the application's default locale.
    return onboardingText("Code %1 \u00B7 expires %2").arg(code, clockTime(expires, locale));
}

QString scanHint() {
    return onboardingText("Scan with Helvane on iPhone after signing in.");
}

QString confirmDevice(const QString& deviceName) {
    return onboardingText("Confirm %1").arg(deviceName);
}

QString comparePhrase() {
    return onboardingText("Check that the same phrase is shown on your iPhone.");
}

QString pairedDevice(const QString& deviceName) {
    return onboardingText("\u2713 %1 connected").arg(deviceName);
}

QString openHelvane() {
    return onboardingText("Open Helvane");
}

QString continueLocally() {
    return onboardingText("Continue locally");
}

QString skipForNow() {
    return onboardingText("Skip for now");
}

QString qrUnavailable() {
    return onboardingText("QR unavailable");
}

QString qrName() {
    return onboardingText("Pairing QR code");
}

QString readyTitle() {
    return onboardingText("You're ready.");
}

// Collects only the parts that apply and joins them, so no separator is left over for a missing
// one. A primary named X, an Apple sign-in with the connected edition and a paired phone give "X ·
// Connected · Apple · iPhone paired"; with nothing set the result is empty.
QString readySummary(const OnboardingState& state) {
    QStringList parts;
    if (state.primary) {
        parts << state.primary->displayName();
    }
    if (const auto edition = state.edition()) {
        if (*edition == Edition::connected) {
            // Within the connected edition, every choice other than Apple is labelled Google. The
            // label carries its own separator because it forms one part together with the account
            // name.
            parts << onboardingText("Connected \u00B7 ") +
                         (state.signIn == SignInChoice::apple ? onboardingText("Apple") : onboardingText("Google"));
        } else {
            parts << onboardingText("Local edition");
        }
    }
    if (state.phonePaired) {
        parts << onboardingText("iPhone paired");
    }
    return parts.join(QStringLiteral(" \u00B7 "));
}

QString openHome() {
    return onboardingText("Open Home");
}

}  // namespace onboardingtexts
