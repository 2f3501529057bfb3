/*
 * Exercises how a Prompter loads, corrects and saves its settings, and how it handles the
 * ElevenLabs key and a provider's sign-in. The tests plant values straight in a temporary settings
 * store, call restore(), and read the result through the getters, or go the other way through the
 * setters and remember(). restore() has to come before remember(), which writes nothing until
 * then. Keys go to an in-memory key store and their results arrive through the event loop, so
 * those tests poll instead of reading at once. The sign-in tests replace the static
 * PrompterSignIn::begin and put a forwarding function back as their last step.
 */
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/PrompterSignIn.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "Platform/log/AppLog.h"
#include "support/Await.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

class PrompterSettings : public ::testing::Test {
public:
    // The shared key store is a bare pointer to a member of this fixture. The destructor takes it
    // back before keys is destroyed, so nothing reaches a dead store between tests.
    PrompterSettings() { platform::KeyStore::setShared(&keys); }
    ~PrompterSettings() override { platform::KeyStore::setShared(nullptr); }

    // Writes behind the Prompter's back, so a test can plant values that no setter would produce,
    // such as a model name it doesn't know.
    void store(const char* key, const QVariant& value) {
        defaults.set(QStringLiteral("prompter.") + QLatin1String(key), value);
    }
    QVariant stored(const char* key) const { return defaults.value(QStringLiteral("prompter.") + QLatin1String(key)); }

    // Makes an empty file and returns its path. The QFile closes as it goes out of scope, so the
    // file is on disk when the caller gets the path.
    QString file(const QString& name) {
        const QString path = folder.filePath(name);
        QFile made(path);
        made.open(QIODevice::WriteOnly);
        return path;
    }

    testsupport::FakeClock clock;
    platform::MemoryKeyStore keys;
    QTemporaryDir folder;
    // Built from a path inside folder, so folder has to be declared above it.
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
};

TEST_F(PrompterSettings, WithNothingStoredRestoreOnlyCorrectsTheLanguages) {
    Prompter prompter(defaults);
    // Both spies are attached before restore(), so a signal sent for a value that didn't change
    // would be counted.
    QSignalSpy instant(&prompter, &Prompter::instantChanged);
    QSignalSpy model(&prompter, &Prompter::modelChanged);
    prompter.restore();
    EXPECT_EQ(instant.count(), 0);
    EXPECT_EQ(model.count(), 0);
    EXPECT_TRUE(prompter.listen());
    EXPECT_FALSE(prompter.cuesMine());
    EXPECT_TRUE(prompter.briefs().isEmpty());
    EXPECT_FALSE(prompter.hasElevenKey());
    // The host's pair is tr-TR and en-US, which holds the first choice.
    EXPECT_EQ(prompter.language(), QStringLiteral("en-US"));
    EXPECT_EQ(prompter.spoken(), QStringLiteral("en-US"));
}

TEST_F(PrompterSettings, RestoreReadsWhatIsStoredAndIgnoresWhatItDoesNotKnow) {
    // The switches, the model and the engine are stored with values a fresh Prompter doesn't have
    // (listen is true, model is sonnet, engine is apple), so a key that isn't read fails its check
    // below.
    store("instant", true);
    store("listen", false);
    store("watch", false);
    store("model", QStringLiteral("opus"));
    store("focus", true);
    // The key and the getter have different names: talkAnswers is read back through
    // answersInTalk(), and cuesTurkish through cuesMine(). Renaming a key would lose what users
    // have stored.
    store("talkAnswers", false);
    store("cuesTurkish", true);
    store("engine", QStringLiteral("elevenlabs"));
    store("brief", QStringLiteral("Sell the boat"));
    store("briefs", QStringList{QStringLiteral("a"), QStringLiteral("b")});
    store("talk", QStringLiteral("Short sentences."));
    // The ElevenLabs key lives in the key store, not in the defaults. The write has to finish
    // before restore() looks for it.
    ASSERT_TRUE(testsupport::await(
                    keys.write(PrompterHost::keychainService, QStringLiteral("elevenlabs"), "k", QStringLiteral("k")))
                    .ok());
    Prompter prompter(defaults);
    prompter.restore();
    EXPECT_TRUE(prompter.instant());
    EXPECT_FALSE(prompter.listen());
    EXPECT_FALSE(prompter.watch());
    EXPECT_EQ(prompter.model(), PrompterModel::opus);
    EXPECT_TRUE(prompter.focus());
    EXPECT_FALSE(prompter.answersInTalk());
    EXPECT_TRUE(prompter.cuesMine());
    EXPECT_EQ(prompter.engine(), HearingEngine::elevenlabs);
    // Whether a key exists becomes known through the event loop, while the other settings can be
    // read as soon as restore() returns.
    EXPECT_TRUE(testsupport::runUntil([&] { return prompter.hasElevenKey(); }));
    EXPECT_EQ(prompter.brief(), QStringLiteral("Sell the boat"));
    EXPECT_EQ(prompter.briefs(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(prompter.talk(), QStringLiteral("Short sentences."));

    // The second half needs an empty store and a new Prompter, because restore() works once per
    // object. Unknown names then leave the model at sonnet and the engine at apple.
    defaults.clear();
    store("model", QStringLiteral("gpt-9"));
    store("engine", QStringLiteral("whisper"));
    Prompter fresh(defaults);
    fresh.restore();
    EXPECT_EQ(fresh.model(), PrompterModel::sonnet);
    EXPECT_EQ(fresh.engine(), HearingEngine::apple);
}

TEST_F(PrompterSettings, ABriefOrTalkAlreadyTypedIsNotReplaced) {
    store("brief", QStringLiteral("stored"));
    store("talk", QStringLiteral("stored talk"));
    Prompter prompter(defaults);
    // Both texts are set before restore() runs, so the stored ones arrive second and must give
    // way.
    prompter.setBrief(QStringLiteral("typed"));
    prompter.setTalk(QStringLiteral("written"));
    prompter.restore();
    EXPECT_EQ(prompter.brief(), QStringLiteral("typed"));
    EXPECT_EQ(prompter.talk(), QStringLiteral("written"));
}

// Each row: what is stored, then the languages restore ends with.
TEST_F(PrompterSettings, RestoredLanguagesAreCorrectedAgainstThePair) {
    struct Row {
        const char* name;
        // Takes the fixture so that each row can plant its own values with store().
        std::function<void(PrompterSettings&)> stores;
        QString mine;
        // Holds nullopt when there is no second language.
        std::optional<QString> other;
        QString language;
        QString spoken;
    };
    const QString tr = QStringLiteral("tr-TR");
    const QString en = QStringLiteral("en-US");
    const QString de = QStringLiteral("de-DE");
    const QString autoChoice = QStringLiteral("auto");
    const QList<Row> rows = {
        {"other without mine is not read", [&](PrompterSettings& t) { t.store("other", de); }, tr, en, en, en},
        {"mine alone drops the other", [&](PrompterSettings& t) { t.store("mine", de); }, de, std::nullopt, de, de},
        {"auto survives with a second language",
         [&](PrompterSettings& t) {
             t.store("mine", en);
             t.store("other", de);
             // A choice between two languages makes sense only while the pair has two, en-US and
             // de-DE here, so auto is kept.
             t.store("language", autoChoice);
             t.store("spoken", de);
         },
         en, de, autoChoice, de},
        {"auto without a second language becomes mine",
         [&](PrompterSettings& t) {
             t.store("mine", en);
             // There is nothing to choose between with en-US alone, so auto is replaced by en-US.
             t.store("language", autoChoice);
         },
         en, std::nullopt, en, en},
        {"a language outside the pair becomes auto",
         [&](PrompterSettings& t) {
             // de-DE is neither tr-TR nor en-US. The two settings are corrected differently:
             // language becomes auto, while spoken becomes mine, tr-TR.
             t.store("language", de);
             t.store("spoken", de);
         },
         tr, en, autoChoice, tr},
        {"a stored language of the pair stays",
         [&](PrompterSettings& t) {
             t.store("language", tr);
             t.store("spoken", tr);
         },
         tr, en, tr, tr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one store, so what the row before planted has to go first.
        defaults.clear();
        row.stores(*this);
        Prompter prompter(defaults);
        prompter.restore();
        EXPECT_EQ(prompter.mine(), row.mine);
        EXPECT_EQ(prompter.other(), row.other);
        EXPECT_EQ(prompter.language(), row.language);
        EXPECT_EQ(prompter.spoken(), row.spoken);
    }
}

TEST_F(PrompterSettings, FilesThatNoLongerExistAreDroppedAndNoneTwice) {
    const QString kept = file(QStringLiteral("notes.txt"));
    const QString gone = folder.filePath(QStringLiteral("gone.pdf"));
    // One path is listed twice and the other was never created. Of the three entries a single one
    // is left, turned from a stored path into a file URL.
    store("files", QStringList{kept, gone, kept});
    Prompter prompter(defaults);
    prompter.restore();
    EXPECT_EQ(prompter.context(), QList<QUrl>{QUrl::fromLocalFile(kept)});
}

TEST_F(PrompterSettings, RestoreRunsOnceAndRememberWaitsForIt) {
    Prompter prompter(defaults);
    prompter.setInstant(true);
    // Before restore() the Prompter doesn't know what is stored, so saving now would put its
    // starting values over the user's. The store has to stay empty.
    prompter.remember();
    EXPECT_TRUE(defaults.keys().isEmpty());

    prompter.restore();
    // Changed after the first restore(). If the second one read the store again, instant would
    // turn false.
    store("instant", false);
    prompter.restore();
    EXPECT_TRUE(prompter.instant());
}

TEST_F(PrompterSettings, RememberWritesEverySettingUnderItsKey) {
    const QString notes = file(QStringLiteral("notes.txt"));
    Prompter prompter(defaults);
    // Without this remember() would write nothing.
    prompter.restore();
    // No second language is given, so the key prompter.other must be absent after saving, not
    // present with an empty value.
    prompter.setLanguages(QStringLiteral("en-US"), std::nullopt);
    prompter.setInstant(true);
    prompter.setModel(PrompterModel::codex);
    prompter.setCuesMine(true);
    prompter.setAnswersInTalk(false);
    prompter.setEngine(HearingEngine::elevenlabs);
    prompter.setBrief(QStringLiteral("brief"));
    prompter.setBriefs({QStringLiteral("old")});
    prompter.setTalk(QStringLiteral("talk"));
    prompter.setContext({QUrl::fromLocalFile(notes)});
    prompter.remember();
    EXPECT_EQ(stored("instant").toBool(), true);
    // listen, watch and focus were not touched in this test. They are written all the same, with
    // the values the Prompter already had.
    EXPECT_EQ(stored("listen").toBool(), true);
    EXPECT_EQ(stored("watch").toBool(), true);
    EXPECT_EQ(stored("model").toString(), QStringLiteral("codex"));
    EXPECT_EQ(stored("language").toString(), QStringLiteral("en-US"));
    EXPECT_EQ(stored("focus").toBool(), false);
    EXPECT_EQ(stored("talkAnswers").toBool(), false);
    EXPECT_EQ(stored("cuesTurkish").toBool(), true);
    EXPECT_EQ(stored("mine").toString(), QStringLiteral("en-US"));
    EXPECT_FALSE(defaults.contains(QStringLiteral("prompter.other")));
    EXPECT_EQ(stored("spoken").toString(), QStringLiteral("en-US"));
    EXPECT_EQ(stored("engine").toString(), QStringLiteral("elevenlabs"));
    EXPECT_EQ(stored("brief").toString(), QStringLiteral("brief"));
    EXPECT_EQ(defaults.strings(QStringLiteral("prompter.briefs")), QStringList{QStringLiteral("old")});
    EXPECT_EQ(stored("talk").toString(), QStringLiteral("talk"));
    EXPECT_EQ(defaults.strings(QStringLiteral("prompter.files")), QStringList{notes});

    // The round trip: a second Prompter on the same store has to understand what the first one
    // wrote, including the missing second language.
    Prompter again(defaults);
    again.restore();
    EXPECT_EQ(again.model(), PrompterModel::codex);
    EXPECT_EQ(again.other(), std::nullopt);
    EXPECT_EQ(again.context(), QList<QUrl>{QUrl::fromLocalFile(notes)});
}

TEST_F(PrompterSettings, ASettingsFileThatCannotBeWrittenIsLogged) {
    const QString blocker = file(QStringLiteral("blocker"));
    // The path runs through a regular file as if it were a folder, so it can't be created whatever
    // rights the user running the test has.
    platform::Defaults unwritable(blocker + QStringLiteral("/defaults.conf"));
    AppLog::useFile(folder.filePath(QStringLiteral("app.log")));
    Prompter prompter(unwritable);
    // remember() has to get as far as writing, which it does only after restore().
    prompter.restore();
    prompter.setInstant(true);
    prompter.remember();
    // The lines have to be in the file before it is read below, and the log must let go of the
    // temporary folder before that is removed.
    AppLog::flush();
    AppLog::useFile(QString());
    QFile log(folder.filePath(QStringLiteral("app.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("prompter: the settings could not be saved to "));
}

TEST_F(PrompterSettings, TheUsersDescriptionIsTrimmedAndKeptAtOnce) {
    Prompter prompter(defaults);
    prompter.setWhoIAm(QStringLiteral("  I sell boats.\n"));
    EXPECT_EQ(prompter.whoIAm(), QStringLiteral("I sell boats."));
    // Stored by the setter itself: neither restore() nor remember() was called.
    EXPECT_EQ(stored("whoIAm").toString(), QStringLiteral("I sell boats."));
    prompter.setWhoIAm(QStringLiteral(" "));
    // Blank text trims to nothing, but the key stays with an empty value instead of being removed.
    EXPECT_TRUE(defaults.contains(QStringLiteral("prompter.whoIAm")));
    EXPECT_EQ(stored("whoIAm").toString(), QString());
}

TEST_F(PrompterSettings, SwitchesOutsideASessionOnlyStoreTheSetting) {
    Prompter prompter(defaults);
    prompter.restore();
    QSignalSpy mode(&prompter, &Prompter::modeChanged);
    // A new Prompter is already in meeting mode, so this changes nothing and sends no signal. The
    // switch to script is the one counted.
    prompter.setMode(PrompterMode::meeting);
    EXPECT_EQ(mode.count(), 0);
    prompter.setMode(PrompterMode::script);
    EXPECT_EQ(mode.count(), 1);
    prompter.setListen(false);
    prompter.setWatch(false);
    // The two switches are stored as they are set, without remember().
    EXPECT_FALSE(stored("listen").toBool());
    EXPECT_FALSE(stored("watch").toBool());
    EXPECT_FALSE(prompter.active());

    prompter.setFocusStep(3);
    // Turning focus on starts it from the beginning: the step goes from 3 back to 0.
    prompter.setFocus(true);
    EXPECT_TRUE(prompter.focus());
    EXPECT_EQ(prompter.focusStep(), 0);
    EXPECT_TRUE(stored("focus").toBool());
}

TEST_F(PrompterSettings, TheElevenLabsKeyIsKeptOrTheRefusalSaid) {
    Prompter prompter(defaults);
    // Only white space, so nothing is left after trimming: no status is shown and the key store
    // isn't given an item.
    prompter.saveElevenKey(QStringLiteral("  \n"));
    EXPECT_EQ(prompter.status(), std::nullopt);
    EXPECT_FALSE(keys.item(PrompterHost::keychainService, QStringLiteral("elevenlabs")));

    prompter.saveElevenKey(QStringLiteral(" sk-1 "));
    // Saving ends through the event loop, and the status is the sign that it has.
    ASSERT_TRUE(testsupport::runUntil([&] { return prompter.status().has_value(); }));
    EXPECT_TRUE(prompter.hasElevenKey());
    EXPECT_EQ(prompter.status(), QStringLiteral("ElevenLabs key saved."));
    // Kept without the spaces around it.
    EXPECT_EQ(keys.item(PrompterHost::keychainService, QStringLiteral("elevenlabs"))->secret, "sk-1");

    keys.setRefusing(true);
    prompter.saveElevenKey(QStringLiteral("sk-2"));
    // Waits on the flag, as the status still holds the text of the first save. A refused save ends
    // with no key reported, although an earlier one had been accepted.
    ASSERT_TRUE(testsupport::runUntil([&] { return !prompter.hasElevenKey(); }));
    EXPECT_EQ(prompter.status(), QStringLiteral("The keyring refused to keep the key."));
}

TEST_F(PrompterSettings, SignInOpensTheProviderThatIsNeeded) {
    struct Call {
        ProviderKind provider;
        PrompterSignIn::Done done;
    };
    // Collects the requests with their callbacks, so the test decides when a sign-in ends and how.
    // The replacement refers to this local list, so it must not stay in place after the test.
    QList<Call> calls;
    PrompterSignIn::begin = [&](ProviderKind provider, PrompterSignIn::Done done) {
        calls.append({provider, std::move(done)});
    };
    Prompter prompter(defaults);
    // No provider has asked for a sign-in yet, so nothing opens and nothing is said.
    prompter.signIn();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(prompter.status(), std::nullopt);

    prompter.setSignInNeeded(ProviderKind::claude);
    prompter.signIn();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.front().provider, ProviderKind::claude);
    EXPECT_EQ(prompter.status(), QStringLiteral("Claude's sign-in page opens in your browser — approve it there."));
    // A sign-in that fails shows its own message and leaves the need standing, so signIn() can be
    // pressed again.
    calls.front().done(false, QStringLiteral("The sign-in was closed."));
    EXPECT_EQ(prompter.status(), QStringLiteral("The sign-in was closed."));
    EXPECT_EQ(prompter.signInNeeded(), ProviderKind::claude);

    prompter.setSignInNeeded(ProviderKind::antigravity);
    prompter.signIn();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls.back().provider, ProviderKind::antigravity);
    // The antigravity provider is called Gemini in what the user reads.
    EXPECT_EQ(prompter.status(), QStringLiteral("Gemini's sign-in page opens in your browser — approve it there."));
    // Success clears the need and asks for Start. The session doesn't begin by itself.
    calls.back().done(true, std::nullopt);
    EXPECT_EQ(prompter.status(), QStringLiteral("Gemini is signed in. Press Start."));
    EXPECT_EQ(prompter.signInNeeded(), std::nullopt);
    EXPECT_FALSE(prompter.active());
    PrompterSignIn::begin = [](ProviderKind provider, PrompterSignIn::Done done) {
        PrompterSignIn::open(provider, std::move(done));
    };
}

TEST_F(PrompterSettings, ASignInThatAnswersAfterTheControllerIsGoneIsDropped) {
    PrompterSignIn::Done later;
    PrompterSignIn::begin = [&](ProviderKind, PrompterSignIn::Done done) { later = std::move(done); };
    {
        // Lives only in this block, so the Prompter is gone while its callback is still held in
        // later.
        Prompter prompter(defaults);
        prompter.setSignInNeeded(ProviderKind::codex);
        prompter.signIn();
    }
    ASSERT_TRUE(later);
    // Nothing is checked after this call: the test passes if the late answer doesn't touch the
    // destroyed Prompter.
    later(true, std::nullopt);
    PrompterSignIn::begin = [](ProviderKind provider, PrompterSignIn::Done done) {
        PrompterSignIn::open(provider, std::move(done));
    };
}

}  // namespace
