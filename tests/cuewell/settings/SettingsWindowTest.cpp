// The settings window: its tabs, the foot's version, the one-second
// counter, what the AI page shows for the links, and the window opened on a
// named tab on the test run's display.

#include "LinkedApps.h"
#include "SettingsScene.h"

#include "Cuewell/ai/Connections.h"
#include "Cuewell/onboarding/views/SettingsPages.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/settings/ConnectModel.h"
#include "Cuewell/settings/views/SettingsModel.h"
#include "Cuewell/settings/views/SettingsWindow.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "support/Await.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/QmlLoading.h"

#include <QMouseEvent>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class SettingsWindowTest : public testing::Test {
protected:
    void SetUp() override {
        platform::KeyStore::setShared(&store);
        QCoro::waitFor(Connections::load());
        prompter.restore();
    }
    void TearDown() override {
        platform::KeyStore::setShared(nullptr);
        QCoro::waitFor(Connections::load());
    }

    platform::MemoryKeyStore store;
    Prompter prompter;
    ConnectModel connect;
};

}  // namespace

TEST(SettingsTabs, FiveTabsInOrderKnownOnlyByTheirExactTitles) {
    QStringList titles;
    for (SettingsTab tab : SettingsTab::allCases()) {
        titles.append(tab.rawValue());
        EXPECT_EQ(SettingsTab::fromRawValue(tab.rawValue()), tab);
    }
    EXPECT_EQ(titles, (QStringList{"AI", "You", "Permissions", "General", "Privacy"}));
    EXPECT_EQ(SettingsTab::fromRawValue("ai"), std::nullopt);
    EXPECT_EQ(SettingsTab(SettingsTab::ai).symbol(), "sparkles");
    EXPECT_EQ(SettingsModel::versionOf(QString()), "dev");
    EXPECT_EQ(SettingsModel::versionOf("2.4.1"), "2.4.1");
}

TEST_F(SettingsWindowTest, SelectingTheShownTabChangesNothingAndTheCounterRunsOnlyWhileShown) {
    testsupport::FakeClock clock;
    SettingsModel model(SettingsTab::general, connect, prompter, nullptr);
    QSignalSpy tabs(&model, &SettingsModel::tabChanged);
    model.select(3);
    EXPECT_EQ(tabs.count(), 0);
    model.select(0);
    EXPECT_EQ(model.selected(), SettingsTab::ai);
    EXPECT_EQ(tabs.count(), 1);
    EXPECT_EQ(model.tabs().size(), 5);

    model.setShown(true);
    clock.advance(3s);
    EXPECT_EQ(model.tick(), 3);
    model.setShown(false);
    EXPECT_EQ(model.tick(), 0);
    clock.advance(5s);
    EXPECT_EQ(model.tick(), 0);
    EXPECT_FALSE(model.counting());
    model.setShown(true);
    clock.advance(1s);
    EXPECT_EQ(model.tick(), 1);
}

TEST_F(SettingsWindowTest, TheAIPageShowsTheComparisonForAppsAndTheNoteForKeys) {
    LinkedApps apps;
    SettingsModel model(SettingsTab::ai, connect, prompter, nullptr);
    EXPECT_FALSE(model.showsCompare());
    EXPECT_FALSE(model.showsKeyNote());

    // Gemini alone through its app: no comparison.
    apps.install("agy");
    connect.use(Provider::gemini, LinkKind::app);
    EXPECT_FALSE(model.showsCompare());
    EXPECT_FALSE(model.showsKeyNote());

    // OpenAI by its app and Claude by key: both.
    apps.install("codex");
    connect.use(Provider::openai, LinkKind::app);
    ASSERT_TRUE(
        testsupport::await(Connections::setKey(Provider::claude, QStringLiteral("sk-ant-0123456789abcdef"))).ok());
    EXPECT_TRUE(model.showsCompare());
    EXPECT_TRUE(model.showsKeyNote());
}

TEST_F(SettingsWindowTest, TheWindowOpensOnTheNamedTabAndItsSidebarSwitchesPages) {
    SettingsModel model(SettingsTab::general, connect, prompter, nullptr);
    SettingsPages pages(model, prompter, platform::Defaults::standard());
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    auto engine = testsupport::makeQmlEngine();
    QQmlComponent component(engine.get(), SettingsWindow::view(), QQmlComponent::PreferSynchronous);
    ASSERT_FALSE(component.isError()) << qPrintable(component.errorString());
    QQuickWindow window;
    window.setTitle(SettingsWindow::title());
    window.resize(SettingsWindow::size());
    std::unique_ptr<QObject> root(component.createWithInitialProperties(SettingsPages::properties(&model, &pages)));
    auto* item = qobject_cast<QQuickItem*>(root.get());
    ASSERT_NE(item, nullptr) << qPrintable(component.errorString());
    item->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(testsupport::runUntil([&] { return window.isExposed(); }));
    EXPECT_EQ(SettingsWindow::key(), "settings");
    EXPECT_EQ(window.title(), "Tavro Settings");
    EXPECT_EQ(item->width(), 720);
    EXPECT_EQ(item->height(), 560);
    EXPECT_TRUE(model.counting());

    const auto find = [&](const char* name) { return findItem(item, QString::fromLatin1(name)); };
    EXPECT_EQ(find("pageTitle")->property("text").toString(), "General");
    EXPECT_TRUE(find("placeholder")->isVisible());
    EXPECT_FALSE(find("aiPage")->isVisible());
    EXPECT_EQ(find("version")->property("text").toString(), "dev");
    EXPECT_EQ(find("sidebar")->width(), 190);

    QQuickItem* ai = find("tabAI");
    ASSERT_NE(ai, nullptr);
    const QPointF at = ai->mapToScene(QPointF(ai->width() / 2, ai->height() / 2));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }
    EXPECT_EQ(find("pageTitle")->property("text").toString(), "AI");
    EXPECT_TRUE(find("aiPage")->isVisible());
    EXPECT_FALSE(find("placeholder")->isVisible());
    EXPECT_FALSE(find("compare")->isVisible());
    EXPECT_FALSE(find("keyNote")->isVisible());

    // Closing the window stops the counter.
    root.reset();
    EXPECT_FALSE(model.counting());
}
