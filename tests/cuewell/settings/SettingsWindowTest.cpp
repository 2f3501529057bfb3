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
#include "Cuewell/style/TalkModel.h"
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

#include <functional>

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

// The settings view of a model in a window of the test run's display.
struct ShownSettings {
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    QQuickWindow window;
    std::unique_ptr<QObject> root;
    QQuickItem* item = nullptr;

    testing::AssertionResult show(SettingsModel& model, SettingsPages& pages) {
        if (!Fonts::loadBundledFamily().ok()) {
            return testing::AssertionFailure() << "the bundled font did not load";
        }
        QQmlComponent component(engine.get(), SettingsWindow::view(), QQmlComponent::PreferSynchronous);
        window.setTitle(SettingsWindow::title());
        window.resize(SettingsWindow::size());
        root.reset(component.createWithInitialProperties(SettingsPages::properties(&model, &pages)));
        item = qobject_cast<QQuickItem*>(root.get());
        if (!item) {
            return testing::AssertionFailure() << qPrintable(component.errorString());
        }
        item->setParentItem(window.contentItem());
        window.show();
        if (!testsupport::runUntil([&] { return window.isExposed(); })) {
            return testing::AssertionFailure() << "the window was not shown";
        }
        return testing::AssertionSuccess();
    }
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
    SettingsModel model(SettingsTab::you, connect, prompter, nullptr);
    QSignalSpy tabs(&model, &SettingsModel::tabChanged);
    model.select(1);
    EXPECT_EQ(tabs.count(), 0);
    model.select(0);
    EXPECT_EQ(model.selected(), SettingsTab::ai);
    EXPECT_EQ(tabs.count(), 1);
    // The Privacy page is not built: the sidebar offers the four that are
    // (General with the shortcuts so far), and a window asked for Privacy
    // opens on AI.
    QStringList offered;
    for (const QVariant& tab : model.tabs()) {
        offered.append(tab.toMap().value("title").toString());
    }
    EXPECT_EQ(offered, (QStringList{"AI", "You", "Permissions", "General"}));
    model.select(4);
    EXPECT_EQ(model.selected(), SettingsTab::ai);
    model.select(3);
    EXPECT_EQ(model.selected(), SettingsTab::general);
    EXPECT_TRUE(model.generalShown());
    EXPECT_EQ(tabs.count(), 2);
    model.select(0);
    EXPECT_EQ(SettingsModel(SettingsTab::general, connect, prompter, nullptr).selected(), SettingsTab::general);
    EXPECT_EQ(SettingsModel(SettingsTab::privacy, connect, prompter, nullptr).selected(), SettingsTab::ai);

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
    SettingsModel model(SettingsTab::you, connect, prompter, nullptr);
    TalkModel talk(prompter, nullptr);
    SettingsPages pages(model, prompter, talk, platform::Defaults::standard());
    ShownSettings shown;
    ASSERT_TRUE(shown.show(model, pages));
    QQuickWindow& window = shown.window;
    QQuickItem* item = shown.item;
    EXPECT_EQ(SettingsWindow::key(), "settings");
    EXPECT_EQ(window.title(), "Tavro Settings");
    EXPECT_EQ(item->width(), 720);
    EXPECT_EQ(item->height(), 560);
    EXPECT_TRUE(model.counting());

    const auto find = [&](const char* name) { return findItem(item, QString::fromLatin1(name)); };
    EXPECT_EQ(find("pageTitle")->property("text").toString(), "You");
    EXPECT_FALSE(find("aiPage")->isVisible());
    EXPECT_NE(find("tabGeneral"), nullptr);
    EXPECT_EQ(find("tabPrivacy"), nullptr);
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
    EXPECT_FALSE(find("compare")->isVisible());
    EXPECT_FALSE(find("keyNote")->isVisible());

    // Closing the window stops the counter.
    shown.root.reset();
    EXPECT_FALSE(model.counting());
}

TEST_F(SettingsWindowTest, OpeningProviderCardsInAnyOrderKeepsEachInItsOwnFrame) {
    // Claude by key and OpenAI by its app, as after a restart: the
    // comparison and the key note show under the cards.
    LinkedApps apps;
    apps.install("codex");
    connect.use(Provider::openai, LinkKind::app);
    ASSERT_TRUE(
        testsupport::await(Connections::setKey(Provider::claude, QStringLiteral("sk-ant-0123456789abcdef"))).ok());
    SettingsModel model(SettingsTab::ai, connect, prompter, nullptr);
    TalkModel talk(prompter, nullptr);
    SettingsPages pages(model, prompter, talk, platform::Defaults::standard());
    ShownSettings shown;
    ASSERT_TRUE(shown.show(model, pages));
    QQuickWindow& window = shown.window;
    QQuickItem* item = shown.item;

    // The cards in the visual tree, top to bottom, and the comparison.
    QList<QQuickItem*> cards;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* at) {
        for (QQuickItem* child : at->childItems()) {
            if (child->property("card").value<QObject*>() && child->objectName().isEmpty()) {
                cards.append(child);
            }
            collect(child);
        }
    };
    collect(item);
    ASSERT_EQ(cards.size(), 3);
    QQuickItem* compare = findItem(item, "compare");
    ASSERT_TRUE(compare->isVisible());
    const auto frame = [](QQuickItem* it) { return it->mapRectToScene(QRectF(0, 0, it->width(), it->height())); };
    // Every card holds its header and open body inside its frame, and no
    // two frames overlap.
    const auto laidOut = [&]() -> testing::AssertionResult {
        QList<QRectF> frames;
        for (QQuickItem* card : cards) {
            const QRectF outer = frame(card);
            for (const char* part : {"header", "body"}) {
                QQuickItem* inner = findItem(card, QString::fromLatin1(part));
                if (inner->isVisible() && !outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(frame(inner))) {
                    return testing::AssertionFailure() << part << " outside its card";
                }
            }
            frames.append(outer);
        }
        frames.append(frame(compare));
        for (qsizetype a = 0; a < frames.size(); ++a) {
            for (qsizetype b = a + 1; b < frames.size(); ++b) {
                if (frames[a].intersected(frames[b]).height() > 0.5) {
                    return testing::AssertionFailure() << "frames " << a << " and " << b << " overlap";
                }
            }
        }
        return testing::AssertionSuccess();
    };
    const auto press = [&](QQuickItem* card) {
        QQuickItem* header = findItem(card, "header");
        const QPointF at = header->mapToScene(QPointF(header->width() / 2, header->height() / 2));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &event);
        }
    };
    const auto opened = [&](QQuickItem* card) {
        return card->property("card").value<QObject*>()->property("open").toBool();
    };
    const auto settledBodies = [&] {
        return testsupport::runUntil([&] {
            for (QQuickItem* card : cards) {
                const double shown = findItem(card, "body")->opacity();
                if (shown != 0 && shown != 1) {
                    return false;
                }
            }
            return true;
        });
    };
    EXPECT_TRUE(laidOut());
    for (const QList<int>& order : {QList<int>{0, 1}, QList<int>{1, 0, 2}, QList<int>{2, 1, 0}}) {
        for (int index : order) {
            SCOPED_TRACE(index);
            const bool before = opened(cards[index]);
            press(cards[index]);
            ASSERT_TRUE(settledBodies());
            EXPECT_NE(opened(cards[index]), before) << "the press lands on the card pressed";
            EXPECT_TRUE(laidOut());
        }
    }
}
