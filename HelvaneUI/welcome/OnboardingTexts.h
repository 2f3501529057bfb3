#pragma once

#include "HelvaneKit/connect/AdapterDetection.h"
#include "HelvaneKit/connect/OnboardingState.h"
#include "HelvaneKit/connect/PermissionStatus.h"

#include <QDateTime>
#include <QString>

// Every fixed text of the platform onboarding, localisable.
namespace onboardingtexts {

QString brand();
// "1 / 4" to "4 / 4", and "Home" once done.
QString counter(OnboardingState::Step step);
QString back();

QString introTitle();
QString introSubtitle();
QString continueWithApple();
QString continueWithGoogle();
QString useLocally();
QString waitingForBrowser();
QString signInCancelled();

QString chooseTitle();
// The account label and " · Detected tools".
QString chooseSubtitle(const std::optional<SignInChoice>& signIn);
QString checkingTools();
QString noToolFound();
QString adapterStatus(AdapterDetection status);
QString paidUsageNote();
// "Continue with " and the provider's name, or "…" without one.
QString continueWith(const std::optional<ProviderKind>& primary);

QString capabilitiesTitle();
QString capabilitiesSubtitle();
QString enable();
QString openSettings();
QString enabled();
QString relaunchRequired();
QString unavailableHere();
QString unknownStatus();
QString continueOn();
QString setUpLater();

QString phoneTitle();
QString phoneSubtitle(const std::optional<SignInChoice>& signIn);
// "Code ABC · expires 14:05", the time in the user's locale.
QString codeLine(const QString& code, const QDateTime& expires);
QString scanHint();
QString confirmDevice(const QString& deviceName);
QString comparePhrase();
QString pairedDevice(const QString& deviceName);
QString openHelvane();
QString continueLocally();
QString skipForNow();
QString qrUnavailable();
QString qrName();

QString readyTitle();
// The present parts of: the primary's name, the account mode, the phone.
QString readySummary(const OnboardingState& state);
QString openHome();

}  // namespace onboardingtexts
