#pragma once

#include "Cuewell/ai/Connections.h"
#include "Cuewell/onboarding/Onboarding.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/keychain/KeyStore.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "support/EventLoop.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A setup over defaults in a temporary file, an in-memory keychain and a
// system whose permission facts the test sets; a look at them runs on the
// worker thread like the real one.
class SetupFixture : public testing::Test {
protected:
    struct System {
        PermissionFacts facts{
            platform::SoundServerState{true, {"alsa_input.usb-mic"}, {"speakers.monitor"}}, {}, true, false};
    };

    void SetUp() override {
        platform::KeyStore::setShared(&store);
        QCoro::waitFor(Connections::load());
    }
    void TearDown() override {
        looks.reset();
        onboarding.reset();
        platform::KeyStore::setShared(nullptr);
        QCoro::waitFor(Connections::load());
    }

    Permissions::Look look() const {
        return [shared = system](const QStringList&) { return shared->facts; };
    }
    Onboarding& make() {
        looks.reset();
        onboarding = std::make_unique<Onboarding>(prompter, defaults, look());
        // The model takes its first look as it is made.
        looks = std::make_unique<QSignalSpy>(&onboarding->permissions(), &Permissions::looked);
        seenLooks = 0;
        return *onboarding;
    }
    // Waits until one more look at the system has ended.
    void looked() {
        ASSERT_TRUE(testsupport::runUntil([this] { return looks->count() > seenLooks; }));
        seenLooks = int(looks->count());
    }
    void allowEverything() {
        system->facts = PermissionFacts{platform::SoundServerState{true, {"mic"}, {"speakers.monitor"}}, {}, true};
    }
    void linkAProvider() {
        ASSERT_TRUE(
            QCoro::waitFor(Connections::setKey(Provider::claude, QStringLiteral("sk-ant-0123456789abcdef"))).ok());
    }

    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath("defaults.conf")};
    platform::MemoryKeyStore store;
    Prompter prompter{defaults};
    std::shared_ptr<System> system = std::make_shared<System>();
    std::unique_ptr<Onboarding> onboarding;
    std::unique_ptr<QSignalSpy> looks;
    int seenLooks = 0;
};
