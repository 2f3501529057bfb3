#pragma once

#include "Cuewell/ai/Provider.h"

#include <QString>

#include <optional>

// Every word the connect screens use to name a provider, its plan, its app
// and its key, in one table.
struct ProviderWords {
    QString title;                            // the card's title: "Claude", "ChatGPT", "Gemini"
    std::optional<QString> subscriptionName;  // the plan's name; Gemini has no plan section
    QString appName;                          // the provider's command-line app
    QString maker;
    QString keyWord;      // "Your <keyWord> key"
    QString keySite;      // the site where keys are made
    QString displayName;  // the name in failure sentences
    QString signUpStep;   // step 1 of getting a key
    QString createStep;   // step 2
    QString creditNote;   // the note under the key field, before the keychain sentence

    static const ProviderWords& of(Provider provider);
};
