#pragma once

#include "Cuewell/ai/PrompterModel.h"
#include "HelvaneKit/following/ProviderKind.h"

#include <QString>

// Every text the setup card shows, in one place.
namespace setuptexts {

// The header.
QString meeting();
QString presentation();
QString start();
// The button that signs in to the provider that needs it.
QString signIn(ProviderKind provider);

// The editors.
QString scriptWithDeck();
QString scriptPlain();
QString talkTidy();
QString talkFull();
QString newBrief();

// The choices column.
QString answers();
QString assist();
QString instant();
QString ai();
QString hearsTheCall();
QString seesYourScreen();
QString focusMode();
QString focusNote();
QString theCallIsIn();
QString language();
QString readFromYourText();
QString answersQuestions();
QString on();
QString off();
QString moreSettings();
QString backToTheBrief();

// The options panel.
QString yourLanguages();
QString yourCuesIn(const QString& nativeName);
QString hearing();
QString onDeviceFree();
QString elevenLabs();
QString keyForget();
QString keyPlaceholderTidy();
QString keyPlaceholderFull();
QString howYouTalk();
QString setItUp();
QString setEdit();
QString saidInYourVoice();
// The keychain kept the key it was asked to forget.
QString forgetRefused();

// The full card.
QString cuesIn(const QString& nativeName);
QString hearingOnDevice();
QString hearingElevenLabs();
QString listenToTheCall();
QString watchTheScreen();
QString focus();

// The model chip: the host's name when it gives one, else the fixed one.
QString modelTitle(PrompterModel model, const std::optional<QString>& hostTitle);

// The file lists.
QString dropMeeting();
QString letGo();
QString dropAfterTalk();
QString dropForQuestions();
QString dropRow();
QString unreadable();
QString summaryHelp();
QString allRead();

}  // namespace setuptexts
