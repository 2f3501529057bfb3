/*
 * Answers what a window needs to open the setup view, drawing the title from the shared texts and
 * the size from SetupSizes.
 */
#include "Cuewell/onboarding/views/SetupWindow.h"

#include "Cuewell/onboarding/views/SetupSizes.h"
#include "Cuewell/onboarding/views/SetupTexts.h"

using namespace Qt::StringLiterals;

QString SetupWindow::key() {
    return u"setup"_s;
}

QString SetupWindow::title() {
    return setuptexts::windowTitle();
}

QSize SetupWindow::size() {
    return QSize(int(SetupSizes::width), int(SetupSizes::height));
}

QUrl SetupWindow::view() {
    return QUrl(u"qrc:/qt/qml/Cuewell/onboarding/views/OnboardingView.qml"_s);
}

QVariantMap SetupWindow::properties(OnboardingViewModel* model) {
    // The map's key is the name of the QML property that receives the model, so renaming it in
    // OnboardingView.qml means renaming it here.
    return {{u"setup"_s, QVariant::fromValue(model)}};
}
