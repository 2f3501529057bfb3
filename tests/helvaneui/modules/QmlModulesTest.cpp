// Every QML file of both modules loads offscreen with no error and no
// warning; a file that stops loading fails here before any view test runs.

#include "support/QmlLoading.h"
#include "support/WarningGuard.h"

#include <gtest/gtest.h>

namespace {

class QmlModule : public ::testing::TestWithParam<const char*> {};

// Views made only by their window, over a model QML cannot create; their own
// tests render them with that model (tests/cuewell/settings,
// tests/cuewell/onboarding, tests/cuewell/style), and delegates made only
// by their view's repeater (tests/cuewell/tour); the update notch's view
// over its model (tests/cuewell/updater); the draft's attachment chip, made
// only by its row of chips (tests/helvaneui/conversation), and the live
// Results page's rows and file tiles, made only by its repeaters
// (tests/helvaneui/shell); the harness's
// views, made only by their modes, which the real program shows
// (tests/cuewell/harness), and the screen pictures' prompter frame, which
// the picture mode draws (tests/cuewell/tour).
const QStringList hostedViews = {
    QStringLiteral("qrc:/qt/qml/Cuewell/harness/views/CompareShotView.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/harness/views/ConnectShotView.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/harness/views/DeckCardPicture.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/harness/views/FilmView.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/harness/views/PasteCheckView.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/harness/views/PrompterPicture.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/harness/views/SeeThroughFilmView.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/harness/views/WorkRowPicture.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/onboarding/views/ConnectStep.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/onboarding/views/IntroView.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/onboarding/views/LanguagesStep.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/onboarding/views/MeView.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/onboarding/views/OnboardingView.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/onboarding/views/PermissionRow.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/onboarding/views/SetupFooter.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/settings/views/CompareCard.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/settings/views/ConnectView.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/settings/views/ElevenLabsKeyCard.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/settings/views/GeneralPage.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/settings/views/PrivacyPage.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/settings/views/ProviderCard.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/settings/views/SettingsView.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/settings/views/ShortcutCard.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/settings/views/ShortcutField.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/settings/views/UpdatesCardView.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/style/views/LanguageButton.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/style/views/LanguageList.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/style/views/LanguagesView.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/style/views/PlacePage.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/style/views/TalkNotchPage.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/style/views/TalkNotchView.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/style/views/TalkView.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/tour/views/SnapshotPrompter.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/tour/views/StagePiece.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/tour/views/TourView.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/updater/views/NotchPageFrame.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/updater/views/UpdateNotchView.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/works/views/WorkAsking.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/works/views/WorkFiles.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/works/views/WorkFolderPanel.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/works/views/WorkRow.qml"),
    QStringLiteral("qrc:/qt/qml/Cuewell/works/views/WorkView.qml"),
    QStringLiteral("qrc:/qt/qml/HelvaneUI/conversation/AttachmentChip.qml"),
    QStringLiteral("qrc:/qt/qml/HelvaneUI/shell/LiveResultRow.qml"),
    QStringLiteral("qrc:/qt/qml/HelvaneUI/shell/ResultFileTile.qml"),
};

}  // namespace

TEST_P(QmlModule, EveryFileLoadsWithoutErrorsOrWarnings) {
    const QString uri = QString::fromLatin1(GetParam());
    const QStringList files = testsupport::qmlFilesOf(uri);
    ASSERT_FALSE(files.isEmpty()) << "no QML files found for " << GetParam();
    auto engine = testsupport::makeQmlEngine();
    for (const QString& file : files) {
        if (hostedViews.contains(file)) {
            continue;
        }
        SCOPED_TRACE(file.toStdString());
        const auto loaded = testsupport::loadQml(*engine, QUrl(file));
        EXPECT_TRUE(loaded.object) << qPrintable(loaded.errors);
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, QmlModule, ::testing::Values("HelvaneUI", "Cuewell"));

TEST(QmlModules, BothModulesImportFromOneFile) {
    auto engine = testsupport::makeQmlEngine();
    const auto loaded = testsupport::loadQmlText(*engine, R"(
        import QtQuick
        import HelvaneUI
        import Cuewell
        Item { PlainText { text: "<b>kept as typed</b>" } StatusLine { text: "Starting…" } }
    )");
    ASSERT_TRUE(loaded.object) << qPrintable(loaded.errors);
}

TEST(QmlModules, ABrokenBindingIsAWarningThatTheHarnessCatches) {
    auto engine = testsupport::makeQmlEngine();
    testsupport::ExpectWarning broken(QStringLiteral("ReferenceError: missingValue is not defined"));
    const auto loaded = testsupport::loadQmlText(*engine, R"(
        import HelvaneUI
        PlainText { text: missingValue }
    )");
    ASSERT_TRUE(loaded.object);
    EXPECT_EQ(broken.seen(), 1);
}
