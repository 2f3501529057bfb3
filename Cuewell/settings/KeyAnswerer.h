#pragma once

#include "Cuewell/ai/Provider.h"

#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

// Who answers when a key is tried: the service itself or, when a program on
// this computer stands in for it at another address (the base-address
// variables of the README), that program. Every card that says who took a
// key or answered says it through here, so no card names the service for
// what a stand-in did.
class KeyAnswerer {
public:
    KeyAnswerer() = delete;

    // The stand-in a provider's key goes to when its API key is tried; none
    // while the provider's own host answers.
    static std::optional<QUrl> standIn(Provider provider);
    // The same for the ElevenLabs key.
    static std::optional<QUrl> elevenLabsStandIn();

    // The service's name, or "the program at http://127.0.0.1:8080".
    static QString name(const QString& service, const std::optional<QUrl>& standIn);
    // The same name in the two parts a view lays out apart: the words, and
    // the stand-in's address ("the program at", "http://127.0.0.1:8080"),
    // which a view shows whole, on a line of its own when the two do not fit
    // on one. The address is empty for the service.
    struct Parts {
        QString words;
        QString address;
    };
    static Parts nameParts(const QString& service, const std::optional<QUrl>& standIn);
    // "Works — ElevenLabs took the key", or the stand-in's name in place of
    // the service's.
    static QString tookTheKey(const QString& service, const std::optional<QUrl>& standIn);
    // "Works — answered in 1.3 s" when the service answered; "Works — the
    // program at http://127.0.0.1:8080 took the key and answered in 1.3 s"
    // when a stand-in did.
    static QString answered(std::chrono::duration<double> took, const std::optional<QUrl>& standIn);
};
