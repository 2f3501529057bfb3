#pragma once

#include "HelvaneKit/following/ProviderKind.h"

#include <QString>
#include <QStringList>

#include <chrono>

#include <optional>

// Every status line the call session shows on the panel, in one place.
class PrompterStatus {
public:
    // The lines the session looks for again once shown: a start under way,
    // not listening, the start-up check, its ready report, and the
    // microphone gone. Told from their words here, where the words are made.
    enum class Kind {
        starting,
        notListening,
        checking,
        ready,
        microphoneGone
    };
    // The kind of a status line; none for any other line, or no line.
    static std::optional<Kind> kindOf(const std::optional<QString>& status);

    static QString starting();
    static QString startingModel(const QString& title);
    static QString couldNotStart(const QString& reason);
    static QString fellBack(const QString& reason, const QString& title);
    static QString listening();
    static QString notListening();

    static QString checking();
    static QString notAnswering(const QString& title);
    static QString ready(const QString& title, std::chrono::duration<double> took, bool listening);
    // The back-end answered the start-up check with something other than
    // the word it was asked for.
    static QString checkNotKept(const QString& title);
    static QString silentMicrophone();
    // Several lines shown at once, one under the other, in the order given.
    static QString together(const QStringList& lines);
    // Every spare back-end of a rescue failed.
    static QString nobodyAnswering();

    // The sound server has not answered yet before a call.
    static QString checkingSound();
    static QString noSoundServer(const QString& appName);
    static QString noMicrophone();

    static QString keySaved();
    static QString keyRefused();

    // The provider's name as the sign-in texts say it.
    static QString providerName(ProviderKind provider);
    static QString signInOpens(ProviderKind provider);
    static QString signedIn(ProviderKind provider);
    static QString noSignIn(ProviderKind provider);

    // Hearing the call.
    static QString speechNotAllowed(const QString& appName);
    static QString noElevenKeyYet();
    static QString oneLanguageOnly(const QString& nativeName);
    static QString cannotHearCall(const QString& appName, const QString& reason);
    // The recording of the call ended by itself: the sound system went away.
    static QString callSoundStopped(const QString& appName);
    static QString cloudDown(const QString& why);

    // Reading a script aloud, and answering the room during a talk.
    static QString readerNotAllowed(const QString& appName);
    static QString nothingToRead();
    // The microphone went away during a call.
    static QString microphoneGone();
    static QString microphoneUnavailable();
    static QString noQuestionYet();

    // Looking at the screen.
    static QString noScreenLooks(const QString& appName, const QString& reason);
    static QString noScreenYet(const QString& appName);

    // Why spoken answers could not be turned on.
    static QString voiceNeedsKey();
    static QString voiceNeedsDevice();
    static QString noVoiceNamed(const QString& name);
};
