// The setup's model: the five steps and where an unfinished setup resumes,
// what is remembered while it is unfinished, how it ends, the languages a
// first setup gives the prompter and what is left for later.

#include "SetupFixture.h"

#include "Cuewell/ai/PrompterHost.h"

// Walks the steps in order and takes each through its raw value and back, since the stored setup
// step is that number. The names are checked as one list, so a changed order fails as well as a
// changed name.
TEST(OnboardingStep, FiveStepsNumberedFromZeroWithTheirFooterNames) {
    QStringList names;
    for (OnboardingStep step : OnboardingStep::allCases()) {
        names.append(step.name());
        EXPECT_EQ(OnboardingStep::fromRawValue(step.rawValue()), step);
    }
    EXPECT_EQ(names, (QStringList{"Welcome", "Your AI", "Permissions", "Languages", "Ready"}));
    // The raw values run from 0 to 4, and the neighbours on both sides give nothing instead of the
    // nearest step.
    EXPECT_EQ(OnboardingStep::fromRawValue(5), std::nullopt);
    EXPECT_EQ(OnboardingStep::fromRawValue(-1), std::nullopt);
}

TEST_F(SetupFixture, AnUnfinishedSetupResumesOnTheStoredStepOrElseOnWelcome) {
    struct Case {
        QVariant stored;
        OnboardingStep expected;
    };
    // 2 and 4 are steps; 7 and -1 are numbers outside the range. Welcome is step 0, so "two" ends
    // there whether the text is rejected or converted to 0.
    const std::vector<Case> cases{
        {2, OnboardingStep::permissions}, {4, OnboardingStep::ready},       {7, OnboardingStep::welcome},
        {-1, OnboardingStep::welcome},    {"two", OnboardingStep::welcome}, {QVariant(), OnboardingStep::welcome},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        if (c.stored.isValid()) {
            defaults.set("cuewell.setupStep", c.stored);
        } else {
            // The rows share one store, so without the removal the "two" of the row before would
            // still be there.
            defaults.remove("cuewell.setupStep");
        }
        Onboarding& setup = make();
        setup.resume();
        EXPECT_EQ(setup.step(), c.expected);
    }
}

TEST_F(SetupFixture, StepsAreRememberedOnlyUntilTheSetupIsFinished) {
    Onboarding& setup = make();
    EXPECT_EQ(setup.step(), OnboardingStep::welcome);
    EXPECT_EQ(setup.tick(), 0);
    setup.next();
    setup.next();
    EXPECT_EQ(defaults.integer("cuewell.setupStep"), 2);
    setup.back();
    EXPECT_EQ(setup.step(), OnboardingStep::connect);
    EXPECT_EQ(defaults.integer("cuewell.setupStep"), 1);

    defaults.set("cuewell.onboarded", true);
    // In an unfinished setup a stored 4 would resume on ready. It also shows that nothing is
    // written later: two presses of next would otherwise leave 2 here.
    defaults.set("cuewell.setupStep", 4);
    Onboarding& again = make();
    again.resume();
    EXPECT_EQ(again.step(), OnboardingStep::welcome) << "a finished setup starts at welcome";
    again.next();
    again.next();
    EXPECT_EQ(defaults.integer("cuewell.setupStep"), 4);
}

TEST_F(SetupFixture, TheLastStepEndsTheSetupOncePerPressAndSkippingEndsItWithoutTheIntroduction) {
    Onboarding& setup = make();
    QList<bool> finished;
    setup.onFinish = [&](bool introduction) { finished.append(introduction); };
    setup.back();
    EXPECT_EQ(setup.step(), OnboardingStep::welcome) << "nothing comes before welcome";
    // Four presses lead from step 0 to step 4 and end nothing; only the fifth, made on ready,
    // finishes the setup.
    for (int press = 0; press < 4; ++press) {
        setup.next();
    }
    EXPECT_EQ(setup.step(), OnboardingStep::ready);
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_FALSE(defaults.flag("cuewell.onboarded"));
    setup.next();
    EXPECT_EQ(finished, QList<bool>{true});
    EXPECT_EQ(setup.step(), OnboardingStep::ready);
    EXPECT_TRUE(defaults.flag("cuewell.onboarded"));
    EXPECT_EQ(defaults.integer("cuewell.setupStep"), 4);

    // Cleared so that the flag found below can only come from skipping.
    defaults.set("cuewell.onboarded", false);
    setup.skipIntroduction();
    EXPECT_EQ(finished, (QList<bool>{true, false}));
    EXPECT_TRUE(defaults.flag("cuewell.onboarded"));

    // Without a callback the end is still stored.
    defaults.set("cuewell.onboarded", false);
    Onboarding& bare = make();
    bare.setStep(OnboardingStep::ready);
    bare.next();
    EXPECT_TRUE(defaults.flag("cuewell.onboarded"));
}

TEST_F(SetupFixture, AFirstSetupGivesThePrompterTheHostsLanguagesAndAStoredOneIsKept) {
    // The languages are static and outlive this test, so they are put back at the end. A failed
    // EXPECT does not leave the test, so that line is still reached.
    const PrompterHost::Languages saved = PrompterHost::languages;
    PrompterHost::languages = {"de-DE", "en-US"};
    {
        Prompter fresh(defaults);
        Onboarding setup(fresh, defaults, look());
        EXPECT_EQ(fresh.mine(), "de-DE");
        EXPECT_EQ(fresh.other(), "en-US");
        EXPECT_EQ(defaults.string("prompter.mine"), "de-DE");
    }
    // Replaces the "de-DE" that the first block stored. With only this key present, the stored
    // language still wins over the host's.
    defaults.set("prompter.mine", "fr-FR");
    defaults.remove("prompter.other");
    {
        Prompter restored(defaults);
        Onboarding setup(restored, defaults, look());
        EXPECT_EQ(restored.mine(), "fr-FR");
    }
    PrompterHost::languages = saved;
}

TEST_F(SetupFixture, WhatIsLeftNamesThePermissionsUntilAllThreeAreAllowed) {
    system->facts.sound = platform::SoundServerState{true, {}, {}};
    Onboarding& setup = make();
    looked();
    EXPECT_EQ(setup.left(), QStringList{"Microphone, speech and screen: Settings → Permissions"});
    allowEverything();
    // The changed facts are read again by a refresh, so each change is followed by one before the
    // list is checked.
    setup.permissions().refresh();
    looked();
    EXPECT_TRUE(setup.left().isEmpty());
    // With all three permissions allowed, a language that is not heard still leaves one entry.
    system->facts.unheardLanguages = {"tr-TR"};
    setup.permissions().refresh();
    looked();
    EXPECT_EQ(setup.left().size(), 1);
}
