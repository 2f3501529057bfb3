// Removing everything on a temporary home and the test run's Secret
// Service: exactly the program's keys, settings file and folders go, a call
// stops first, nothing is written back at exit, the next start is a first
// run, and what the key store refuses is logged and shown.

#include "Cuewell/shell/RemoveEverything.h"
#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/ai/StoredKeys.h"
#include "Cuewell/shell/views/AppDelegate.h"
#include "FakeHoverDesktop.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/keychain/KeyStore.h"
#include "Platform/places/Places.h"
#include "support/Await.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/TempHome.h"
#include "support/WarningGuard.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using testsupport::await;

namespace {

// Removal is run through a whole AppDelegate on a temporary home, with quitting and warnings
// recorded instead of done, so the delegate can still be examined afterwards. The fixture gives
// each test its own keyring service, and launch() switches to it after the delegate has started.
// One test follows a full wipe through exit and the next start, one swaps in a store that refuses
// removal, and one calls RemoveEverything::run directly in bare mode. These four account names
// drive the writes, the checks and the clean-up.
const QStringList accounts{"claude", "openai", "gemini", "elevenlabs"};

// A key store that keeps items but refuses to remove them, as a keyring
// that went locked would.
class RefusingStore : public platform::KeyStore {
public:
    // Reports a key for each of the four accounts under whatever service is asked, so the removal
    // has four items to fail on.
    QCoro::Task<platform::KeyringResult<std::optional<QByteArray>>> read(QString, QString account) override {
        co_return accounts.contains(account) ? std::optional<QByteArray>("sk-kept") : std::nullopt;
    }
    QCoro::Task<platform::KeyringOutcome> write(QString, QString, QByteArray, QString) override {
        co_return platform::KeyringOutcome();
    }
    // Fails for every item, with the text that the warning is later searched for.
    QCoro::Task<platform::KeyringResult<bool>> remove(QString, QString) override {
        co_return platform::keyringFailure(platform::KeyringFailure::Kind::locked,
                                           QStringLiteral("The keyring is locked."));
    }
};

// Creates missing parent folders first. A failed ASSERT here leaves only this helper, not the
// calling test.
void writeFile(const QString& path, const QByteArray& content = "kept") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class Removing : public ::testing::Test {
protected:
    void SetUp() override {
        qunsetenv("CUEWELL_BARE");
        // Bare mode has to be forgotten after the variable changes, and before the delegate is
        // made, so that an earlier test's answer isn't carried over.
        Connections::forgetBareMode();
        delegate = make(*defaults);
    }
    void TearDown() override {
        // The delegate goes first, while the settings and the clock it was running on still exist;
        // draining then lets deferred deletions finish.
        delegate.reset();
        testsupport::drainEvents();
        PrompterHost::makePanel = nullptr;
        // Has to come before the removals below, which would otherwise go to a store a test had
        // put in place.
        platform::KeyStore::setShared(nullptr);
        // The keys these tests leave in their own services must not become
        // the next test's links.
        for (const QString& inService : {service, otherService}) {
            for (const QString& account : accounts) {
                // Most of these items were never written or are already gone, so removing a
                // missing item has to count as success.
                EXPECT_TRUE(await(platform::KeyStore::shared().remove(inService, account)).ok());
            }
        }
        // The service is put back before loading, so the stored keys are read again from where the
        // next test expects them.
        PrompterHost::keychainService = keptService;
        QCoro::waitFor(StoredKeys::shared().load());
    }

    std::unique_ptr<AppDelegate> make(platform::Defaults& on) {
        auto made = std::make_unique<AppDelegate>(on, std::make_unique<FakeHoverDesktop>());
        made->terminate = [this] { ++terminations; };
        made->warn = [this](const QString& title, const QString& text) { warnings.append(title + ": " + text); };
        made->fullScreenInFront = [] { return false; };
        return made;
    }
    // Launches onboarded with the keys of this test's own keyring service.
    void launch(AppDelegate& app) {
        // The order matters: the app starts under the service set before, and only then are the
        // links loaded from this test's service. Advancing by 0 ms runs what is already due on the
        // fake clock.
        QCoro::waitFor(app.launch({}));
        PrompterHost::keychainService = service;
        QCoro::waitFor(Connections::load());
        clock.advance(0ms);
    }
    // A missing item and a failed read both return nothing; the EXPECT tells them apart by failing
    // the test on the second.
    std::optional<QByteArray> stored(const QString& inService, const QString& account) {
        const auto read = await(platform::KeyStore::shared().read(inService, account));
        EXPECT_TRUE(read.ok());
        return read.ok() ? read.value() : std::nullopt;
    }

    testsupport::TempHome home;
    testsupport::FakeClock clock;
    const QString settingsFile = home.file(".config/Tavro/Tavro.conf");
    // Held by pointer so that a test can destroy the settings midway and see whether the file
    // comes back.
    std::unique_ptr<platform::Defaults> defaults = std::make_unique<platform::Defaults>(settingsFile);
    // A service of its own, so other tests' items are never met.
    const QString service = "app.cuewell.keys.tests." + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Shares its beginning with the test's service, so a removal that matched by prefix would be
    // caught.
    const QString otherService = service + ".other";
    // Read when the fixture is built, before launch() replaces it.
    const QString keptService = PrompterHost::keychainService;
    std::unique_ptr<AppDelegate> delegate;
    int terminations = 0;
    QStringList warnings;
};

}  // namespace

TEST_F(Removing, ExactlyTheProgramsThingsGoTheCallStopsFirstAndTheNextStartIsAFirstRun) {
    for (const QString& account : accounts) {
        ASSERT_TRUE(await(platform::KeyStore::shared().write(service, account, "sk-" + account.toUtf8(), "test")).ok());
    }
    ASSERT_TRUE(await(platform::KeyStore::shared().write(otherService, "claude", "sk-other", "test")).ok());
    const QStringList folders = RemoveEverything::folders();
    // The settings folder isn't in this list; the settings file is checked separately below.
    ASSERT_EQ(folders, (QStringList{home.file(".local/share/Tavro"), home.file(".local/state/Tavro"),
                                    home.file(".cache/Tavro")}));
    writeFile(home.file(".local/share/Tavro/prompter/rules.md"));
    writeFile(home.file(".local/share/Tavro/Unpacked/deck/slides.pptx"));
    writeFile(home.file(".local/state/Tavro/app.log"));
    writeFile(home.file(".cache/Tavro/models.json"));
    // This file and the next lie outside the three folders and have to survive.
    writeFile(home.file("Documents/brief.docx"));
    writeFile(home.file(".local/share/Other/data.db"));
    defaults->set("cuewell.onboarded", true);
    defaults->set("cuewell.tour.seen", QStringList{"answers", "reading", "explain", "screen", "presentation", "yours"});
    defaults->set("cuewell.works", "[]");

    launch(*delegate);
    // The launch looked under the program's own service and found no AI.
    delegate->windows().close("settings");
    testsupport::drainEvents();
    delegate->openPrompter();
    clock.advance(0ms);
    Prompter& prompter = delegate->prompter();
    ASSERT_TRUE(prompter.shown()) << "Claude is linked by the stored key";
    // A brief and a running call give the removal something to stop and something that could be
    // written back.
    prompter.setBrief("Quarterly numbers with Dana");
    prompter.setActive(true);

    QCoro::waitFor(delegate->removeEverything());
    EXPECT_FALSE(prompter.active()) << "the call stopped before anything was erased";
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
    for (const QString& account : accounts) {
        EXPECT_EQ(stored(service, account), std::nullopt) << account.toStdString();
    }
    EXPECT_EQ(stored(otherService, "claude"), "sk-other");
    EXPECT_FALSE(QFileInfo::exists(settingsFile));
    for (const QString& folder : folders) {
        EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(home.file("Documents/brief.docx")));
    EXPECT_TRUE(QFileInfo::exists(home.file(".local/share/Other/data.db")));

    // Quitting hides the prompter and saves nothing back.
    delegate->willTerminate();
    delegate->prompter().setBrief("typed after the wipe");
    // The brief has changed since the wipe, so this is a real chance to save; the file must stay
    // absent.
    delegate->prompter().remember();
    EXPECT_FALSE(QFileInfo::exists(settingsFile));
    // The delegate was made over these settings, so it goes before them. Either destructor could
    // still write, hence the second check of the file.
    delegate.reset();
    defaults.reset();
    testsupport::drainEvents();
    EXPECT_FALSE(QFileInfo::exists(settingsFile));

    // The next start finds no setting: setup opens. Removing everything
    // again finds nothing and still quits.
    platform::Defaults again(settingsFile);
    EXPECT_TRUE(again.keys().isEmpty());
    delegate = make(again);
    launch(*delegate);
    EXPECT_EQ(delegate->windows().keys(), QStringList{"setup"});
    EXPECT_FALSE(delegate->prompter().shown());
    QCoro::waitFor(delegate->removeEverything());
    // The count belongs to the fixture, not the delegate: one quit from the first removal and one
    // from this.
    EXPECT_EQ(terminations, 2);
    EXPECT_TRUE(warnings.isEmpty());
    // The delegate refers to `again`, a local of this test, so it can't be left for TearDown.
    delegate.reset();
}

TEST_F(Removing, WhatTheKeyStoreRefusesIsLoggedAndShownAndTheRestStillGoes) {
    RefusingStore refusing;
    // Installed before the launch, so that the links and the later removal both meet the refusing
    // store.
    platform::KeyStore::setShared(&refusing);
    writeFile(home.file(".cache/Tavro/models.json"));
    defaults->set("cuewell.onboarded", true);
    defaults->set("cuewell.tour.seen", QStringList{"answers", "reading", "explain", "screen", "presentation", "yours"});
    launch(*delegate);
    testsupport::ExpectWarning refused("is still in the keyring");
    QCoro::waitFor(delegate->removeEverything());
    // One log line per account, 4 in all, but a single warning that names every one of them.
    EXPECT_EQ(refused.seen(), 4);
    ASSERT_EQ(warnings.size(), 1);
    for (const QString& account : accounts) {
        EXPECT_TRUE(warnings.first().contains("The key for " + account + " is still in the keyring"))
            << account.toStdString();
    }
    EXPECT_TRUE(warnings.first().contains("The keyring is locked."));
    // The refused keys don't stop the rest: settings, cache folder and quit follow as usual.
    EXPECT_FALSE(QFileInfo::exists(settingsFile));
    EXPECT_FALSE(QFileInfo::exists(home.file(".cache/Tavro")));
    EXPECT_EQ(terminations, 1);
}

TEST_F(Removing, RunningAsIfNoAIWereLinkedTouchesNoKeyringItem) {
    // Set after SetUp cleared it, so the remembered mode has to be forgotten again.
    qputenv("CUEWELL_BARE", "1");
    Connections::forgetBareMode();
    PrompterHost::keychainService = service;
    // Written straight to the store, past Connections, to stand for a key the user already had.
    // The "sk-bare" set next must neither replace it nor lead the removal to it.
    ASSERT_TRUE(await(platform::KeyStore::shared().write(service, "claude", "sk-real", "test")).ok());
    ASSERT_TRUE(QCoro::waitFor(Connections::setKey(Provider::claude, QStringLiteral("sk-bare"))).ok());
    const QStringList left = QCoro::waitFor(RemoveEverything::run(*defaults, {}));
    EXPECT_TRUE(left.isEmpty());
    EXPECT_EQ(Connections::key(Provider::claude), std::nullopt);
    EXPECT_EQ(stored(service, "claude"), "sk-real");
    // Undone here so that clean-up and later tests run in normal mode.
    qunsetenv("CUEWELL_BARE");
    Connections::forgetBareMode();
}
