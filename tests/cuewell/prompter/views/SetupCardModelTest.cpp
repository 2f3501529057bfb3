// The setup card over a real session: its presses reach the session and are
// saved, its panes follow its flags, the key goes to the key store and is
// forgotten there (or kept, when the keychain refuses), and the call's files
// come off the call.

#include "SetupHooks.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/ai/PrompterKeys.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/SetupCardModel.h"
#include "Cuewell/prompter/views/SetupKinds.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "support/Await.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

using Pane = SetupKinds::Pane;
using testsupport::await;

// A keychain that keeps what it is given and refuses every deletion, as a
// locked keyring would.
class KeepingKeyStore final : public platform::KeyStore {
public:
    // Reads and writes pass straight through to the inner store, so a key saved here is really
    // held and can be found again; only deletion behaves differently.
    QCoro::Task<platform::KeyringResult<std::optional<QByteArray>>> read(QString service, QString account) override {
        co_return co_await inner.read(service, account);
    }
    QCoro::Task<platform::KeyringOutcome> write(QString service, QString account, QByteArray secret,
                                                QString label) override {
        co_return co_await inner.write(service, account, secret, label);
    }
    // Answers with a locked failure without touching the inner store, so the item is still there
    // after the refusal. The arguments are unnamed because the answer is the same for every key.
    QCoro::Task<platform::KeyringResult<bool>> remove(QString, QString) override {
        co_return platform::keyringFailure(platform::KeyringFailure::Kind::locked,
                                           QStringLiteral("The keyring is locked."));
    }
    // Public so that a test can look past the refusal and check what is still stored.
    platform::MemoryKeyStore inner;
};

// The host of these tests: the tidy card, no page of its own, no models.
struct TidyHost {
    // These are static hooks shared by the whole program, so they are set outright, whatever an
    // earlier test left in them.
    TidyHost() {
        PrompterHost::tidy = true;
        PrompterHost::openYou = nullptr;
        PrompterHost::choices = nullptr;
        PrompterHost::title = nullptr;
    }
};

// The member order matters: members are built top to bottom and destroyed in reverse. The host's
// flags are set before the session and card exist, the defaults need the folder's path, the
// prompter holds on to the defaults, and the card comes last because it works on the prompter.
class SetupOverSession : public ::testing::Test {
protected:
    SetupOverSession() {
        // The memory store has to be in place before restore(), so that a key lookup goes to it
        // and not to the desktop's keyring. Draining the events lets work queued by the restore
        // finish before a test starts counting calls or signals.
        platform::KeyStore::setShared(&keys);
        prompter.restore();
        testsupport::drainEvents();
    }
    // A destructor's body runs before the members are destroyed, so the shared pointer is cleared
    // while the key store it points to still exists.
    ~SetupOverSession() override { platform::KeyStore::setShared(nullptr); }

    Pane pane() const { return Pane(card.card().value("pane").toInt()); }
    // Reads the settings file's value directly, under the "prompter." prefix, so a check on it
    // proves that a choice was saved and not merely held by the session.
    QVariant stored(const char* key) const { return defaults.value(QStringLiteral("prompter.") + QLatin1String(key)); }

    SetupHooks hooks;
    TidyHost host;
    testsupport::FakeClock clock;
    platform::MemoryKeyStore keys;
    QTemporaryDir folder;
    // The settings live in a temporary folder, so each test starts with none saved and leaves the
    // user's own alone.
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    Prompter prompter{defaults};
    SetupCardModel card{prompter};
};

}  // namespace

TEST_F(SetupOverSession, TheModeSwitchClosesTheOptionsAndTheTalkEditorButKeepsTheList) {
    QSignalSpy modes(&prompter, &Prompter::modeChanged);
    card.pressMoreSettings();
    EXPECT_EQ(pane(), Pane::Options);
    // False picks the meeting mode, which the session is already in. The press therefore announces
    // no mode change, yet it still closes the options.
    card.pickMode(false);
    EXPECT_EQ(modes.count(), 0);
    EXPECT_EQ(pane(), Pane::Brief);
    card.pressMoreSettings();
    card.pressTalkOption();
    EXPECT_EQ(pane(), Pane::Talk);
    card.pickMode(false);
    EXPECT_EQ(pane(), Pane::Brief);

    prompter.setBriefs({QStringLiteral("Acme renewal")});
    card.toggleEarlier();
    EXPECT_EQ(pane(), Pane::Briefs);
    // The open list is only hidden by the script mode: the pane turns to Script and "earlier"
    // reads false, but the flag survives, so going back to the meeting shows Briefs again and not
    // Brief.
    card.pickMode(true);
    EXPECT_EQ(prompter.mode(), PrompterMode::script);
    EXPECT_EQ(card.mode(), SetupKinds::Mode::Presentation);
    EXPECT_EQ(pane(), Pane::Script);
    EXPECT_FALSE(card.choices().value("meeting").toBool());
    EXPECT_FALSE(card.card().value("earlier").toBool());
    card.pickMode(false);
    EXPECT_EQ(prompter.mode(), PrompterMode::meeting);
    EXPECT_EQ(pane(), Pane::Briefs);
    // Only the switch to the script and the one back count; the two earlier presses on the current
    // mode added nothing.
    EXPECT_EQ(modes.count(), 2);
}

TEST_F(SetupOverSession, MoreSettingsOpensTheOptionsAndBackClosesThemAndTheList) {
    prompter.setBriefs({QStringLiteral("Acme renewal")});
    card.toggleEarlier();
    EXPECT_EQ(pane(), Pane::Briefs);
    EXPECT_TRUE(card.card().value("earlier").toBool());
    // Opening the options also closes the list of earlier briefs, which is why the second press
    // lands on Brief and not back on Briefs.
    card.pressMoreSettings();
    EXPECT_EQ(pane(), Pane::Options);
    EXPECT_FALSE(card.card().value("earlier").toBool());
    card.pressMoreSettings();
    EXPECT_EQ(pane(), Pane::Brief);
    EXPECT_EQ(card.moreSettings().value("title").toString(), u"More settings");

    // Without a page of the host, "How you talk" opens the editor in the
    // options' place; Back closes it and keeps what was typed.
    card.pressMoreSettings();
    card.pressTalkOption();
    EXPECT_EQ(pane(), Pane::Talk);
    EXPECT_EQ(card.moreSettings().value("title").toString(), u"Back to the brief");
    card.setTalk(QStringLiteral("Short sentences, no jargon."));
    card.pressMoreSettings();
    EXPECT_EQ(pane(), Pane::Brief);
    EXPECT_EQ(stored("talk").toString(), u"Short sentences, no jargon.");

    int opened = 0;
    // With a page of the host set, the same press calls the hook and leaves the options open
    // instead of turning to Talk. The card's own openYou() goes through the same hook, which
    // brings the count to 2.
    PrompterHost::openYou = [&] { ++opened; };
    card.pressMoreSettings();
    card.pressTalkOption();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(pane(), Pane::Options);
    card.openYou();
    EXPECT_EQ(opened, 2);
}

TEST_F(SetupOverSession, TheModelChipCyclesThroughTheOfferedModelsAndSavesEachChoice) {
    prompter.setModel(PrompterModel::sonnet);
    // From sonnet, at index 1 of three, the presses go to codex at index 2, wrap round to haiku at
    // index 0, and come back to sonnet.
    PrompterHost::choices = [] {
        return QList<PrompterModel>{PrompterModel::haiku, PrompterModel::sonnet, PrompterModel::codex};
    };
    // An empty answer means the host has no name of its own for the model, and the chip falls back
    // to the built-in one, as "Claude Haiku" shows below.
    PrompterHost::title = [](PrompterModel model) -> std::optional<QString> {
        if (model == PrompterModel::codex) {
            return QStringLiteral("OpenAI");
        }
        return std::nullopt;
    };
    card.nextModel();
    EXPECT_EQ(prompter.model(), PrompterModel::codex);
    EXPECT_EQ(card.modelChip().value("title").toString(), u"OpenAI");
    EXPECT_EQ(stored("model").toString(), u"codex");
    card.nextModel();
    EXPECT_EQ(prompter.model(), PrompterModel::haiku);
    EXPECT_EQ(card.modelChip().value("title").toString(), u"Claude Haiku");
    card.nextModel();
    EXPECT_EQ(prompter.model(), PrompterModel::sonnet);

    // One offered model: the press keeps it but clears the sign-in notice.
    PrompterHost::choices = [] { return QList<PrompterModel>{PrompterModel::sonnet}; };
    prompter.setSignInNeeded(ProviderKind::claude);
    EXPECT_EQ(card.header().value("signIn").toString(), u"Sign in to Claude");
    card.nextModel();
    EXPECT_EQ(prompter.model(), PrompterModel::sonnet);
    EXPECT_EQ(prompter.signInNeeded(), std::nullopt);
    EXPECT_EQ(card.header().value("signIn").toString(), QString());

    // A model missing from the list moves to the first.
    PrompterHost::choices = [] { return QList<PrompterModel>{PrompterModel::gemini, PrompterModel::codex}; };
    // The session is still on sonnet, which is not among the two offered, so there is no place to
    // step on from and the first entry, gemini, is taken.
    card.nextModel();
    EXPECT_EQ(prompter.model(), PrompterModel::gemini);

    // Nothing offered: nothing happens, the notice stays, nothing is saved.
    PrompterHost::choices = [] { return QList<PrompterModel>(); };
    prompter.setSignInNeeded(ProviderKind::gemini);
    // Written behind the session's back as a marker: the session is on gemini, so if the press
    // saved anything, "opus" would be overwritten.
    defaults.set(QStringLiteral("prompter.model"), QStringLiteral("opus"));
    card.nextModel();
    EXPECT_EQ(prompter.signInNeeded(), ProviderKind::gemini);
    EXPECT_EQ(stored("model").toString(), u"opus");
}

TEST_F(SetupOverSession, EarlierBriefsComeBackWithTheirLineBreaks) {
    // Thirteen briefs are kept but the list holds twelve, newest first: Call 13 leads, Call 2
    // closes it and Call 1 has dropped off. A label puts the brief on one line by turning its line
    // break into a space.
    for (int i = 1; i <= 13; ++i) {
        prompter.setBrief(QStringLiteral("Call %1\nwith notes").arg(i));
        prompter.keepBrief();
    }
    const QVariantList entries = card.briefList().value("entries").toList();
    ASSERT_EQ(entries.size(), 12);
    EXPECT_EQ(entries.first().toMap().value("label").toString(), u"Call 13 with notes");
    EXPECT_EQ(entries.last().toMap().value("label").toString(), u"Call 2 with notes");

    card.toggleEarlier();
    EXPECT_EQ(pane(), Pane::Briefs);
    EXPECT_EQ(card.card().value("earlierColour"), card.briefList().value("newColour"));
    // The index counts from the newest, starting at zero: 13, 12, 11, 10. The brief comes back
    // with its line break, since the flattened label is only for show.
    card.pickBrief(3);
    EXPECT_EQ(prompter.brief(), u"Call 10\nwith notes");
    EXPECT_EQ(card.brief(), u"Call 10\nwith notes");
    EXPECT_EQ(stored("brief").toString(), u"Call 10\nwith notes");
    EXPECT_EQ(pane(), Pane::Brief);

    card.toggleEarlier();
    // Starting afresh empties the brief and closes the list, but takes nothing out of the kept
    // briefs.
    card.newBrief();
    EXPECT_TRUE(prompter.brief().isEmpty());
    EXPECT_EQ(pane(), Pane::Brief);
    EXPECT_EQ(prompter.briefs().size(), 12);
}

TEST_F(SetupOverSession, TheTextsAreBoundBothWays) {
    QSignalSpy brief(&card, &SetupCardModel::briefChanged);
    QSignalSpy look(&card, &SetupCardModel::lookChanged);
    card.setBrief(QStringLiteral("Pricing call"));
    EXPECT_EQ(prompter.brief(), u"Pricing call");
    EXPECT_EQ(brief.count(), 1);
    // Typing the brief changes no look.
    EXPECT_EQ(look.count(), 0);
    // The other direction: a change made on the session is read through the card at once.
    prompter.setScript(QStringLiteral("Good morning"));
    EXPECT_EQ(card.script(), u"Good morning");
    card.setTalk(QStringLiteral("Warm"));
    EXPECT_EQ(prompter.talk(), u"Warm");
}

TEST_F(SetupOverSession, ChoicesReachTheSessionAndAreSaved) {
    card.pickAnswers(true);
    EXPECT_TRUE(prompter.instant());
    EXPECT_TRUE(stored("instant").toBool());
    // A pick sets a value rather than flipping it, so pressing the chosen side again leaves it
    // chosen. The toggles below do flip.
    card.pickAnswers(true);
    EXPECT_TRUE(prompter.instant());
    card.toggleListen();
    EXPECT_FALSE(prompter.listen());
    EXPECT_EQ(card.choices().value("listen").toMap().value("title").toString(), u"Off");
    card.toggleWatch();
    EXPECT_FALSE(prompter.watch());
    card.toggleFocus();
    EXPECT_TRUE(prompter.focus());
    // The value is read first and compared with its opposite, so the check holds whichever way the
    // setting starts out.
    const bool cues = prompter.cuesMine();
    card.toggleCues();
    EXPECT_EQ(prompter.cuesMine(), !cues);
    const bool answers = prompter.answersInTalk();
    card.toggleAnswersInTalk();
    EXPECT_EQ(prompter.answersInTalk(), !answers);
    card.pickHearing(true);
    EXPECT_EQ(prompter.engine(), HearingEngine::elevenlabs);
    EXPECT_EQ(stored("engine").toString(), u"elevenlabs");
    card.toggleHearing();
    EXPECT_EQ(prompter.engine(), HearingEngine::apple);
}

TEST_F(SetupOverSession, StartIsOffWhileAStartIsUnderWay) {
    prompter.setStarting(true);
    EXPECT_FALSE(card.header().value("startEnabled").toBool());
    // The status serves as a marker: if it is unchanged after the press, start() left the session
    // alone while another start was under way.
    prompter.setStatus(QStringLiteral("Starting…"));
    card.start();
    EXPECT_EQ(prompter.status(), u"Starting…");
    prompter.setStarting(false);
    EXPECT_TRUE(card.header().value("startEnabled").toBool());
}

TEST_F(SetupOverSession, ATypedKeyGoesToTheKeyStoreAndTheFieldEmpties) {
    card.pickHearing(true);
    EXPECT_TRUE(card.options().value("keyField").toBool());

    // Counted after the hearing is picked, so that only calls caused by submitting the key would
    // show up as a difference.
    const int calls = keys.calls();
    // A key of nothing but whitespace empties the field and goes no further: no call to the store
    // and no status. The events are drained before counting so that a queued write would be
    // noticed.
    card.setElevenKey(QStringLiteral("   \n"));
    card.submitKey();
    EXPECT_TRUE(card.elevenKey().isEmpty());
    testsupport::drainEvents();
    EXPECT_EQ(keys.calls(), calls);
    EXPECT_EQ(prompter.status(), std::nullopt);

    // The key is trimmed before it is stored: the space on each side and the line break are gone
    // from the secret checked below.
    card.setElevenKey(QStringLiteral(" xi-secret-key \n"));
    card.submitKey();
    EXPECT_TRUE(card.elevenKey().isEmpty());
    // The field is emptied by the press itself, while saving runs as a coroutine, so the session's
    // flag has to be waited for.
    ASSERT_TRUE(testsupport::runUntil([&] { return prompter.hasElevenKey(); }));
    EXPECT_EQ(keys.item(PrompterHost::keychainService, QStringLiteral("elevenlabs"))->secret, "xi-secret-key");
    EXPECT_EQ(prompter.status(), u"ElevenLabs key saved.");
    EXPECT_TRUE(card.options().value("keyForget").toBool());
    EXPECT_FALSE(card.options().value("keyField").toBool());
    // The key itself is in no look of the card.
    for (const QVariantMap& look : {card.options(), card.full(), card.header(), card.card()}) {
        for (const QVariant& value : look) {
            EXPECT_FALSE(value.toString().contains(QStringLiteral("xi-secret")));
        }
    }

    // The spy must exist before the key is forgotten, or a signal sent during the call would be
    // missed.
    QSignalSpy forgotten(&card, &SetupCardModel::forgetDone);
    card.forgetKey();
    // The signal may already have come during forgetKey(). wait() looks only for a further one, so
    // the count is checked first.
    ASSERT_TRUE(forgotten.count() == 1 || forgotten.wait());
    EXPECT_FALSE(prompter.hasElevenKey());
    // Without a key the ElevenLabs engine cannot be used, so forgetting it also moves the hearing
    // back to the on-device engine, and that change is saved.
    EXPECT_EQ(prompter.engine(), HearingEngine::apple);
    EXPECT_EQ(stored("engine").toString(), u"apple");
    EXPECT_EQ(keys.item(PrompterHost::keychainService, QStringLiteral("elevenlabs")), std::nullopt);
    EXPECT_FALSE(card.options().value("keyForget").toBool());
    EXPECT_FALSE(card.options().value("elevenOn").toBool());
}

TEST_F(SetupOverSession, AKeyTheKeychainRefusesToForgetStaysShownAsKept) {
    KeepingKeyStore keeping;
    // Replaces the fixture's store before the key is submitted, so both the saving and the refused
    // deletion go through this one.
    platform::KeyStore::setShared(&keeping);
    card.pickHearing(true);
    card.setElevenKey(QStringLiteral("xi-secret-key"));
    card.submitKey();
    ASSERT_TRUE(testsupport::runUntil([&] { return prompter.hasElevenKey(); }));

    QSignalSpy forgotten(&card, &SetupCardModel::forgetDone);
    card.forgetKey();
    ASSERT_TRUE(forgotten.count() == 1 || forgotten.wait());
    EXPECT_TRUE(prompter.hasElevenKey());
    // The engine changes only when the key is really gone. After a refusal the session keeps both,
    // and the card goes on offering to forget the key.
    EXPECT_EQ(prompter.engine(), HearingEngine::elevenlabs);
    EXPECT_TRUE(card.options().value("keyForget").toBool());
    EXPECT_EQ(prompter.status(), u"The keyring refused to forget the key: it is still kept.");
    EXPECT_EQ(card.header().value("status").toString(), u"The keyring refused to forget the key: it is still kept.");
    EXPECT_TRUE(keeping.inner.item(PrompterHost::keychainService, QStringLiteral("elevenlabs")).has_value());
    // The local store is destroyed when this body ends, before the fixture's destructor runs, so
    // the shared pointer is handed back to the fixture's store here.
    platform::KeyStore::setShared(&keys);
}

TEST_F(SetupOverSession, RemovingAFileTakesEveryCopyOffTheCallAndSavesTheList) {
    const QString a = folder.filePath(QStringLiteral("pricing.pdf"));
    const QString b = folder.filePath(QStringLiteral("notes.txt"));
    // The same file is listed twice and shown as two chips, three in all. Removal goes by URL, so
    // both copies leave together and only the notes remain. The files need not exist on disk; only
    // their paths are used.
    prompter.setContext({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b), QUrl::fromLocalFile(a)});
    EXPECT_EQ(card.fileLine().value("chips").toList().size(), 3);
    card.removeFile(QUrl::fromLocalFile(a));
    EXPECT_EQ(prompter.context(), QList<QUrl>{QUrl::fromLocalFile(b)});
    // The list is saved as plain local paths, not as URLs.
    EXPECT_EQ(stored("files").toStringList(), QStringList{b});
    const QVariantList chips = card.fileRow().value("chips").toList();
    ASSERT_EQ(chips.size(), 1);
    EXPECT_EQ(chips.first().toMap().value("name").toString(), u"notes.txt");
}

TEST_F(SetupOverSession, TheFullCardTogglesTheTalkEditorAndTheHearingEngine) {
    // The fixture's card was built while the host was tidy, so a second card is made after the
    // flag changes to get the full form.
    PrompterHost::tidy = false;
    prompter.setBriefs({QStringLiteral("Acme renewal")});
    SetupCardModel full(prompter);
    EXPECT_FALSE(full.tidy());
    full.toggleEarlier();
    EXPECT_EQ(Pane(full.full().value("pane").toInt()), Pane::Briefs);
    EXPECT_TRUE(full.full().value("earlier").toBool());
    // Opening the talk editor closes the list of briefs for good: closing the editor again gives
    // Brief, not Briefs.
    full.toggleTalk();
    EXPECT_EQ(Pane(full.full().value("pane").toInt()), Pane::Talk);
    EXPECT_TRUE(full.full().value("talk").toMap().value("on").toBool());
    EXPECT_FALSE(full.full().value("earlier").toBool());
    full.toggleTalk();
    EXPECT_EQ(Pane(full.full().value("pane").toInt()), Pane::Brief);

    full.chooseMode(SetupKinds::Mode::Presentation);
    EXPECT_EQ(Pane(full.full().value("pane").toInt()), Pane::Script);
    full.chooseMode(SetupKinds::Mode::Meeting);

    EXPECT_EQ(full.full().value("hearingTitle").toString(), u"Hearing: On-device · free");
    full.toggleHearing();
    EXPECT_EQ(full.full().value("hearingTitle").toString(), u"Hearing: ElevenLabs");
    EXPECT_TRUE(full.full().value("keyField").toBool());
    full.setElevenKey(QStringLiteral("half typed"));
    // Switching the engine away hides the key field but does not clear it, so a half-typed key is
    // still there on return.
    full.toggleHearing();
    EXPECT_FALSE(full.full().value("keyField").toBool());
    EXPECT_EQ(full.elevenKey(), u"half typed");
}

TEST_F(SetupOverSession, TheHostsViewsAreAskedForAndPlaced) {
    QObject host;
    const QUrl row(QStringLiteral("qrc:/host/WorkRow.qml"));
    // The hook is set before the card is built. The view's model is a plain pointer to the local
    // object, which is declared first and so outlives the card; the card passes on that same
    // pointer along with the source.
    PrompterHost::workRow = [&](Prompter&) { return PrompterHost::View{row, &host}; };
    SetupCardModel withHost(prompter);
    const QVariantMap view = withHost.card().value("workRow").toMap();
    EXPECT_TRUE(view.value("show").toBool());
    EXPECT_EQ(view.value("source").toUrl(), row);
    EXPECT_EQ(view.value("model").value<QObject*>(), &host);
}

// Works without the fixture, and so without a memory store, to go through the platform's own
// keyring.
TEST(SetupCardInTheKeyring, AKeyIsKeptAndForgottenInTheRealKeyring) {
    SetupHooks hooks;
    testsupport::FakeClock clock;
    // A fresh service name for each run keeps this key apart from the user's own entries and from
    // other runs. It is set before the session restores, so no lookup uses the usual name.
    PrompterHost::keychainService = "app.cuewell.tests." + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    Prompter prompter{defaults};
    prompter.restore();
    SetupCardModel card{prompter};
    card.pickHearing(true);
    card.setElevenKey(QStringLiteral("xi-real-key"));
    card.submitKey();
    ASSERT_TRUE(testsupport::runUntil([&] { return prompter.hasElevenKey(); }));
    // Read back through the key functions, not the session's flag, to prove that the secret itself
    // reached the keyring.
    EXPECT_EQ(await(PrompterKeys::get(QStringLiteral("elevenlabs"))), u"xi-real-key");
    QSignalSpy forgotten(&card, &SetupCardModel::forgetDone);
    card.forgetKey();
    // A real keyring can be slow to answer, so this waits up to 20 seconds instead of the spy's
    // usual five.
    ASSERT_TRUE(forgotten.wait(20000));
    EXPECT_FALSE(prompter.hasElevenKey());
    EXPECT_EQ(await(PrompterKeys::get(QStringLiteral("elevenlabs"))), std::nullopt);
}
