/*
 * Keeps one table of display words for each provider and hands out a constant reference to it. The
 * tables are built during the first call and live until the program ends, so a caller may hold on
 * to the reference. Nothing changes them afterwards.
 */
#include "Cuewell/settings/ProviderWords.h"

using namespace Qt::StringLiterals;

const ProviderWords& ProviderWords::of(Provider provider) {
    // The values go to the fields by position. Two strings swapped here, or a field added in the
    // middle of the struct, can still compile and show the wrong words.
    static const ProviderWords claude{
        u"Claude"_s,
        u"Claude"_s,
        u"Claude Code"_s,
        u"Anthropic"_s,
        u"Claude"_s,
        u"Claude Console"_s,
        u"Claude"_s,
        u"Sign in, or make an account"_s,
        u"Press Create Key, then copy it"_s,
        u"You add credit on that page; a Claude subscription doesn't include it."_s,
    };
    static const ProviderWords openai{
        u"ChatGPT"_s,
        u"ChatGPT"_s,
        u"Codex"_s,
        u"OpenAI"_s,
        u"OpenAI"_s,
        u"OpenAI Platform"_s,
        u"OpenAI"_s,
        u"Sign in, or make an account"_s,
        u"Press Create new secret key, then copy it"_s,
        u"You add credit on that page; a ChatGPT subscription doesn't include it."_s,
    };
    static const ProviderWords gemini{
        u"Gemini"_s,
        std::nullopt,
        u"Antigravity"_s,
        u"Google"_s,
        u"Gemini"_s,
        u"Google AI Studio"_s,
        u"Gemini"_s,
        u"Sign in with your Google account"_s,
        u"Press Create API key, then copy it"_s,
        u"The free tier has daily limits, and Google may use what is sent on it to improve its products. "
        u"A paid key doesn't have that."_s,
    };
    switch (provider) {
    case Provider::claude:
        return claude;
    case Provider::openai:
        return openai;
    case Provider::gemini:
        return gemini;
    }
    // Reached only by a value outside the cases above.
    return claude;
}
