// The settings window: its tabs, the foot's version, the one-second
// counter, what the AI page shows for the links, and the window opened on a
// named tab on the test run's display.

#include "LinkedApps.h"
#include "SettingsScene.h"

#include "Cuewell/ai/Connections.h"
#include "Cuewell/onboarding/views/SettingsPages.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/settings/ConnectModel.h"
#include "Cuewell/settings/views/Look.h"
#include "Cuewell/settings/views/PrivacySizes.h"
#include "Cuewell/settings/views/PrivacyTab.h"
#include "Cuewell/settings/views/SettingsModel.h"
#include "Cuewell/settings/views/SettingsWindow.h"
#include "Cuewell/style/TalkModel.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "support/Artefacts.h"
#include "support/Await.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/QmlLoading.h"

#include <QKeyEvent>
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

    testing::AssertionResult show(SettingsModel& model, SettingsPages& pages, PrivacyTab* privacy = nullptr) {
        if (!Fonts::loadBundledFamily().ok()) {
            return testing::AssertionFailure() << "the bundled font did not load";
        }
        QQmlComponent component(engine.get(), SettingsWindow::view(), QQmlComponent::PreferSynchronous);
        window.setTitle(SettingsWindow::title());
        window.resize(SettingsWindow::size());
        QVariantMap properties = SettingsPages::properties(&model, &pages);
        if (privacy) {
            privacy->addTo(properties);
        }
        root.reset(component.createWithInitialProperties(properties));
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
    QStringList offered;
    for (const QVariant& tab : model.tabs()) {
        offered.append(tab.toMap().value("title").toString());
    }
    EXPECT_EQ(offered, (QStringList{"AI", "You", "Permissions", "General", "Privacy"}));
    model.select(5);
    EXPECT_EQ(model.selected(), SettingsTab::ai);
    model.select(4);
    EXPECT_TRUE(model.privacyShown());
    model.select(3);
    EXPECT_EQ(model.selected(), SettingsTab::general);
    EXPECT_TRUE(model.generalShown());
    EXPECT_EQ(tabs.count(), 3);
    model.select(0);
    EXPECT_EQ(SettingsModel(SettingsTab::general, connect, prompter, nullptr).selected(), SettingsTab::general);
    EXPECT_EQ(SettingsModel(SettingsTab::privacy, connect, prompter, nullptr).selected(), SettingsTab::privacy);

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
    EXPECT_NE(find("tabPrivacy"), nullptr);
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

TEST_F(SettingsWindowTest, EveryPageOpensAtItsTopWhereverThePageBeforeWasScrolled) {
    SettingsModel model(SettingsTab::you, connect, prompter, nullptr);
    TalkModel talk(prompter, nullptr);
    SettingsPages pages(model, prompter, talk, platform::Defaults::standard());
    ShownSettings shown;
    ASSERT_TRUE(shown.show(model, pages));
    const auto find = [&](const char* name) { return findItem(shown.item, QString::fromLatin1(name)); };
    QQuickItem* page = find("page");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(testsupport::runUntil([&] {
        return page->property("contentHeight").toDouble() > page->height() + 200;
    })) << "the You page is taller than the window";
    // The user scrolls the You page to its foot, then picks another tab.
    page->setProperty("contentY", page->property("contentHeight").toDouble() - page->height());
    testsupport::drainEvents();
    QQuickItem* general = find("tabGeneral");
    ASSERT_NE(general, nullptr);
    const QPointF at = general->mapToScene(QPointF(general->width() / 2, general->height() / 2));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, shown.window.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&shown.window, &event);
    }
    testsupport::drainEvents();
    EXPECT_EQ(find("pageTitle")->property("text").toString(), "General");
    EXPECT_EQ(page->property("contentY").toDouble(), 0);
    const QRectF title = find("pageTitle")->mapRectToItem(page, QRectF(QPointF(), find("pageTitle")->size()));
    EXPECT_GE(title.top(), 0) << "the page's title shows";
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

// A program on this computer stands in for Anthropic at an address that
// does not fit beside the status in the card's width in the window: the
// header shows it whole under the status, on as many lines as it takes,
// left of the pill, and the card grows around it.
TEST_F(SettingsWindowTest, AStandInsAddressShowsWholeInItsCardsHeader) {
    struct HostBack {
        QUrl saved = Connections::anthropicHost;
        ~HostBack() { Connections::anthropicHost = saved; }
    } hostBack;
    ASSERT_TRUE(
        testsupport::await(Connections::setKey(Provider::claude, QStringLiteral("sk-ant-0123456789abcdef"))).ok());
    struct Case {
        QString address;
        int lines;
    };
    const Case cases[] = {
        {"http://127.0.0.1:11434/v1", 1},
        {"http://[::1]:11434/openai/deployments/the-model-our-whole-team-shares-in-calls/v1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        Connections::anthropicHost = QUrl(c.address);
        SettingsModel model(SettingsTab::ai, connect, prompter, nullptr);
        TalkModel talk(prompter, nullptr);
        SettingsPages pages(model, prompter, talk, platform::Defaults::standard());
        ShownSettings shown;
        ASSERT_TRUE(shown.show(model, pages));
        QQuickItem* card = nullptr;
        const std::function<void(QQuickItem*)> find = [&](QQuickItem* at) {
            for (QQuickItem* child : at->childItems()) {
                const QObject* face = child->property("card").value<QObject*>();
                if (face && child->objectName().isEmpty() && face->property("markId") == "claude") {
                    card = child;
                }
                find(child);
            }
        };
        find(shown.item);
        ASSERT_NE(card, nullptr);
        QQuickItem* status = findItem(card, "status");
        QQuickItem* address = findItem(card, "statusAddress");
        QQuickItem* pill = findItem(card, "pill");
        ASSERT_TRUE(status && address && pill);
        ASSERT_TRUE(pill->isVisible());
        EXPECT_EQ(status->property("text").toString(), QStringLiteral("Your API key \u00b7 the program at"));
        EXPECT_EQ(address->property("text").toString(), c.address);

        const auto frame = [](QQuickItem* it) { return it->mapRectToScene(QRectF(0, 0, it->width(), it->height())); };
        EXPECT_FALSE(status->property("truncated").toBool());
        EXPECT_FALSE(address->property("truncated").toBool());
        EXPECT_EQ(address->property("lineCount").toInt(), c.lines);
        EXPECT_LE(address->property("contentWidth").toDouble(), address->width());
        EXPECT_GT(frame(address).top(), frame(status).bottom() - 0.5) << "under the status";
        EXPECT_DOUBLE_EQ(frame(address).left(), frame(status).left());
        EXPECT_LE(frame(address).right(), frame(pill).left());
        EXPECT_TRUE(frame(findItem(card, "header")).adjusted(-0.5, -0.5, 0.5, 0.5).contains(frame(address)));
        EXPECT_TRUE(frame(card).contains(frame(findItem(card, "header"))));
        shown.window.grabWindow().save(
            testsupport::artefactPath("settings", QStringLiteral("stand-in-address-%1-lines").arg(c.lines)));
    }
}

TEST(PrivacyTab, SaysWhereWordsSoundAndKeysGoAsTheyHoldHere) {
    QStringList symbols;
    QStringList titles;
    QStringList texts;
    for (const QVariant& fact : PrivacyTab::facts()) {
        symbols.append(fact.toMap().value("symbol").toString());
        titles.append(fact.toMap().value("title").toString());
        texts.append(fact.toMap().value("text").toString());
    }
    EXPECT_EQ(symbols, (QStringList{"waveform", "text.bubble", "key"}));
    EXPECT_EQ(titles, (QStringList{"No recording, ever", "Words go only to your AI", "Keys in your keyring"}));
    EXPECT_EQ(texts,
              (QStringList{"Speech becomes words on this computer where a speech model has your language (You → "
                           "languages says which). For the others, and if you choose ElevenLabs hearing, the sound "
                           "goes to ElevenLabs with your key.",
                           "What was said, your notes and an optional screenshot go to the AI you connected, under "
                           "your account and its terms.",
                           "API keys never leave this computer except to their own company."}));
    EXPECT_EQ(PrivacyTab::logTitle(), "Diagnostics log");
    EXPECT_EQ(PrivacyTab::logText(), "Timings and errors only, no call content. Attach it when you write to support.");
    EXPECT_EQ(PrivacyTab::showLogLabel(), "Show the log");
    EXPECT_EQ(PrivacyTab::removeTitle(), "Remove everything");
    EXPECT_EQ(PrivacyTab::removeText(), "Deletes your keys, notes, briefs and settings from this computer and quits.");
    EXPECT_EQ(PrivacyTab::removeLabel(), "Remove\u2026");
    EXPECT_EQ(PrivacyTab::confirmTitle(), "Remove all Tavro data from this computer?");
    EXPECT_EQ(PrivacyTab::confirmText(), "Tavro itself stays installed; remove it the way you installed it.");
    EXPECT_EQ(PrivacyTab::confirmLabel(), "Remove and quit");
    EXPECT_EQ(PrivacyTab(PrivacyTab::Actions{}, "help@example.org").questions(), "Questions: help@example.org");
}

TEST(PrivacyTab, RemovesOnlyOnceConfirmedAndOnlyOnce) {
    int removed = 0;
    PrivacyTab tab({{}, [&] { ++removed; }}, "help@example.org");
    QSignalSpy confirming(&tab, &PrivacyTab::confirmChanged);
    EXPECT_FALSE(tab.confirm());
    // Without the confirmation open nothing is removed.
    tab.remove();
    EXPECT_EQ(removed, 0);
    tab.askToRemove();
    EXPECT_TRUE(tab.confirm());
    tab.cancelRemove();
    EXPECT_FALSE(tab.confirm());
    EXPECT_EQ(removed, 0);
    tab.askToRemove();
    tab.remove();
    tab.remove();
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(tab.confirm());
    EXPECT_EQ(confirming.count(), 4);
    // Without actions nothing breaks.
    PrivacyTab bare(PrivacyTab::Actions{}, QString());
    bare.showLog();
    bare.askToRemove();
    bare.remove();
    EXPECT_FALSE(bare.confirm());
}

TEST_F(SettingsWindowTest, ThePrivacyPageShowsTheLogAndRemovesOnlyAfterTheConfirmation) {
    int logs = 0;
    int removed = 0;
    SettingsModel model(SettingsTab::privacy, connect, prompter, nullptr);
    TalkModel talk(prompter, nullptr);
    SettingsPages pages(model, prompter, talk, platform::Defaults::standard());
    PrivacyTab privacy({[&] { ++logs; }, [&] { ++removed; }}, "help@example.org");
    ShownSettings shown;
    ASSERT_TRUE(shown.show(model, pages, &privacy));
    QQuickWindow& window = shown.window;
    const auto find = [&](const char* name) { return findItem(window.contentItem(), QString::fromLatin1(name)); };
    const auto click = [&](const char* name) {
        QQuickItem* target = find(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_TRUE(target->isVisible()) << name;
        const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &event);
        }
    };
    const auto confirmation = [&] {
        QQuickItem* title = find("confirmTitle");
        return title && title->isVisible() && title->property("text").toString() == PrivacyTab::confirmTitle();
    };
    EXPECT_EQ(find("pageTitle")->property("text").toString(), "Privacy");
    ASSERT_NE(find("privacyQuestions"), nullptr);
    EXPECT_EQ(find("privacyQuestions")->property("text").toString(), "Questions: help@example.org");
    EXPECT_EQ(find("showLog")->property("text").toString(), "Show the log");
    // The three facts and the two cards lie one under the other inside the
    // page, none over another.
    QList<QRectF> frames;
    for (const char* name : {"privacyFacts", "privacyLog", "privacyRemove", "privacyQuestions"}) {
        QQuickItem* part = find(name);
        ASSERT_NE(part, nullptr) << name;
        frames.append(part->mapRectToScene(QRectF(0, 0, part->width(), part->height())));
    }
    for (qsizetype at = 1; at < frames.size(); ++at) {
        EXPECT_GE(frames[at].top(), frames[at - 1].bottom()) << at;
    }
    EXPECT_GT(frames[0].height(), 3 * 2 * PrivacySizes().factTitleSize);
    const QImage page = window.grabWindow();
    page.save(testsupport::artefactPath("settings", "privacy"));
    EXPECT_TRUE(nearColour(page.pixelColor(frames[1].center().toPoint()), Look::card()));

    click("showLog");
    EXPECT_EQ(logs, 1);

    // Escape closes the confirmation and nothing is removed.
    click("remove");
    ASSERT_TRUE(testsupport::runUntil(confirmation));
    EXPECT_TRUE(privacy.confirm());
    const QImage asked = window.grabWindow();
    asked.save(testsupport::artefactPath("settings", "privacy-confirm"));
    // The window behind the confirmation is dimmed, and the confirmation
    // is drawn on its own card around all it holds.
    EXPECT_NE(asked.pixelColor(4, 4), page.pixelColor(4, 4));
    QQuickItem* surface = find("confirmSurface");
    ASSERT_NE(surface, nullptr);
    const QRectF card = surface->mapRectToScene(QRectF(0, 0, surface->width(), surface->height()));
    for (const char* inside : {"confirmTitle", "cancelRemove", "confirmRemove"}) {
        QQuickItem* part = find(inside);
        EXPECT_TRUE(card.contains(part->mapRectToScene(QRectF(0, 0, part->width(), part->height())))) << inside;
    }
    EXPECT_TRUE(window.contentItem()->boundingRect().contains(card));
    EXPECT_TRUE(nearColour(asked.pixelColor((card.topLeft() + QPointF(8, 8)).toPoint()), Look::card()));
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }
    EXPECT_TRUE(testsupport::runUntil([&] { return !privacy.confirm() && !confirmation(); }));

    // "Cancel" closes it too.
    click("remove");
    ASSERT_TRUE(testsupport::runUntil(confirmation));
    click("cancelRemove");
    EXPECT_TRUE(testsupport::runUntil([&] { return !privacy.confirm() && !confirmation(); }));
    EXPECT_EQ(removed, 0);

    // "Remove and quit" asks the program once.
    click("remove");
    ASSERT_TRUE(testsupport::runUntil(confirmation));
    click("confirmRemove");
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(testsupport::runUntil([&] { return !confirmation(); }));
    EXPECT_EQ(logs, 1);
}
