#pragma once

#include "HelvaneUI/welcome/OnboardingViewModel.h"

#include "OffscreenWindow.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// The platform onboarding as the tests place it, and the models of each of
// its pages in each state.
namespace onboardingscene {

constexpr int width = 536;
constexpr int height = 720;

QByteArray view();
helvaneui::OnboardingViewModel* viewModel(const OffscreenWindow& scene);
// Every page in each of its states, by name.
QList<std::pair<QString, OnboardingModel>> pages();
DetectedAdapter adapter(ProviderKind provider, AdapterDetection status, const QString& version = {});

}  // namespace onboardingscene
