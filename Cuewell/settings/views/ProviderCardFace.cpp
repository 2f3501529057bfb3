/*
 * Works out everything one provider's card shows from a snapshot of its link, app, sign-in, key
 * and latest test. ProviderCardFace::of settles the shown kind and mustSignIn first, then the
 * status and pill, then fills either the key section or the plan section, and last the switch link
 * and the test row. The helpers write straight into the face they are handed, and a field none of
 * them touches keeps its empty default, which leaves that part off the card. The order counts:
 * fillTestRow reads mustSignIn, and the sections follow the shown kind.
 */
#include "Cuewell/settings/views/ProviderCardFace.h"

#include "Cuewell/settings/KeyAnswerer.h"
#include "Cuewell/settings/ProviderWords.h"

using namespace Qt::StringLiterals;

namespace {

using Kind = ProviderSignIn::Phase::Kind;

// Whether the plan behind an app link is known to be signed in; a plan
// whose app was not asked yet counts as not linked.
bool planChecked(const ProviderCardFace::Inputs& in) {
    // signedIn has three states, and comparing it with true turns both "no" and "not asked yet"
    // into false. A missing link passes as true here, so callers test the link themselves.
    return in.link != LinkKind::app || !in.hasSignIn || in.signedIn == true;
}

// Idle and failed are the phases in which no attempt is under way. Without a sign-in the phase is
// only its default, so hasSignIn is required too.
bool signingIn(const ProviderCardFace::Inputs& in) {
    const Kind phase = in.phase.kind;
    return in.hasSignIn && (phase == Kind::installing || phase == Kind::opening || phase == Kind::waiting);
}

// The header's status at rest; the address of a stand-in that took the key
// goes to the face's own field.
QString summary(const ProviderCardFace::Inputs& in, const ProviderWords& words, ProviderCardFace& face) {
    // The missing link has to be caught here, since the link is dereferenced further down. An app
    // link whose signedIn is still unset also gets the offer: of() has already taken a definite
    // "no" for its own status.
    if (!in.link || !planChecked(in)) {
        switch (in.provider) {
        case Provider::claude:
            return u"Use the Claude subscription you already have"_s;
        case Provider::openai:
            return u"Use the ChatGPT subscription you already have"_s;
        case Provider::gemini:
            return u"No subscription? Free with a Google account"_s;
        }
    }
    if (*in.link == LinkKind::key) {
        // A program on this computer that stands in for the provider took
        // the key: the header names it, as the test row does, with its
        // whole address.
        const KeyAnswerer::Parts named = KeyAnswerer::nameParts(words.maker, in.standIn);
        // The one place that sets statusAddress, so any other status leaves it empty.
        face.statusAddress = named.address;
        return u"Your API key \u00b7 "_s + named.words;
    }
    if (words.subscriptionName) {
        return u"Your "_s + *words.subscriptionName + u" subscription"_s;
    }
    return words.appName + u" on this computer"_s;
}

// Called only for a provider with a sign-in. Each branch fills its own fields and returns, so the
// working plan's note, a progress line and the sign-in button never show together.
void planSection(const ProviderCardFace::Inputs& in, const ProviderWords& words, ProviderCardFace& face) {
    const QString plan = words.subscriptionName.value_or(QString());
    const Kind phase = in.phase.kind;
    const bool resting = phase == Kind::idle || phase == Kind::failed;
    // An attempt under way wins over a plan that is signed in, so its progress stays visible. At
    // rest the working plan wins: with the app found, signedIn true and the phase failed, the card
    // shows this note and not the old failure. If the app is gone, the sign-in button comes back
    // even though signedIn is true.
    if (in.app && in.signedIn == true && resting) {
        face.planNote = u"Uses the "_s + plan + u" subscription you already have, through "_s + words.appName +
                        u" on this computer. Nothing extra to pay."_s;
        return;
    }
    switch (phase) {
    case Kind::installing:
        face.progress = u"Getting "_s + words.appName + u" from "_s + words.maker + u". Usually under a minute."_s;
        return;
    case Kind::opening:
        face.progress = u"Opening the sign-in page\u2026"_s;
        return;
    case Kind::waiting:
        face.progress = u"Sign in on "_s + words.maker + u"'s page. This goes on by itself once you have."_s;
        // The page may not be known yet while waiting; the address is then empty although
        // pageLinks is still set. Full encoding keeps the text usable when it is pasted into a
        // browser.
        face.address = in.page ? in.page->toString(QUrl::FullyEncoded) : QString();
        face.pageLinks = true;
        // The link and the code field exclude each other: takesCode alone offers the link,
        // takesCode with asksCode shows the instruction, and without takesCode neither appears.
        face.useCodeLink = in.takesCode && !in.asksCode;
        if (in.takesCode && in.asksCode) {
            face.codeInstruction = u"Sign in on the page at this address. It gives you a code: paste it here."_s;
        }
        return;
    case Kind::idle:
    case Kind::failed:
        // A failed attempt offers the same button as an idle one, so the user can try again, and
        // adds the reason.
        face.signInButton = u"Use my "_s + plan + u" subscription"_s;
        if (phase == Kind::failed) {
            face.failure = in.phase.failure;
        }
        face.signInNote =
            (in.app ? u"Opens "_s + words.maker + u"'s page"_s
                    : u"Gets "_s + words.maker + u"'s own app, "_s + words.appName + u", then opens their page"_s) +
            u" for you to sign in. Nothing extra to pay, and Tavro never sees your password."_s;
        return;
    }
}

void keySection(const ProviderCardFace::Inputs& in, const ProviderWords& words, ProviderCardFace& face) {
    // A warning (a refused paste, a key taken back, a keychain that refused)
    // shows under the key whichever way the section stands.
    face.trouble = in.trouble.value_or(QString());
    // A stored key that is still being tried doesn't count as saved yet: the steps and the key
    // field stay until the trial ends.
    if (in.keyStored && !in.trying) {
        face.keySaved = true;
        return;
    }
    // Only the first step has a button; the empty third value leaves it out of the others.
    face.steps = {
        {1, words.signUpStep, u"Open "_s + words.keySite},
        {2, words.createStep, {}},
        {3, u"Paste it here. It's tried at once."_s, {}},
    };
    face.keyHint = u"Your "_s + words.keyWord + u" key"_s;
    face.keyNote = words.creditNote + u" The key stays in this computer's keyring and goes only to "_s +
                   KeyAnswerer::name(words.maker, in.standIn) + u"."_s;
}

// Goes by the kind shown, not the one linked. From the plan there is always a way to the key. From
// the key the subscription comes first, then an installed app; with neither the text is empty and
// the link is left out.
QString switchLinkFor(const ProviderCardFace::Inputs& in, const ProviderWords& words, LinkKind shown) {
    if (shown == LinkKind::app) {
        return u"I have an API key instead"_s;
    }
    if (words.subscriptionName) {
        return u"Use my "_s + *words.subscriptionName + u" subscription instead"_s;
    }
    if (in.app) {
        return u"Use "_s + words.appName + u" on this computer instead"_s;
    }
    return {};
}

// Needs face.mustSignIn, so it runs after of() has set it. The row goes by the link, not the shown
// kind. The check's text is filled in even when testRow is false.
void fillTestRow(const ProviderCardFace::Inputs& in, const ProviderWords& words, ProviderCardFace& face) {
    face.testRow = in.link.has_value() && !face.mustSignIn && !signingIn(in);
    // No test so far reads as idle, which leaves the defaults: nothing shown and the button
    // enabled. Only a running test disables it.
    const ConnectModel::Check check = in.check.value_or(ConnectModel::Check::idle());
    switch (check.kind) {
    case ConnectModel::Check::Kind::idle:
        break;
    case ConnectModel::Check::Kind::running:
        face.checkShown = ProviderCardFace::CheckShown::running;
        // A plan's app is asked through the app, never a stand-in.
        face.checkText = u"Asking "_s +
                         KeyAnswerer::name(words.keyWord, in.link == LinkKind::key ? in.standIn : std::nullopt) +
                         u"\u2026"_s;
        face.testEnabled = false;
        break;
    case ConnectModel::Check::Kind::ok:
        face.checkShown = ProviderCardFace::CheckShown::ok;
        face.checkText = check.text;
        break;
    case ConnectModel::Check::Kind::failed:
        face.checkShown = ProviderCardFace::CheckShown::failed;
        face.checkText = check.text;
        break;
    }
}

}  // namespace

ProviderCardFace ProviderCardFace::of(const Inputs& in) {
    const ProviderWords& words = ProviderWords::of(in.provider);
    ProviderCardFace face;
    face.title = words.title;
    // Gemini without its app shows the key section whatever was chosen. Otherwise the user's
    // choice comes first, then the link, then the plan: no choice with a key link gives the key,
    // and neither gives the plan.
    face.shownKind = in.provider == Provider::gemini && !in.app ? LinkKind::key
                                                                : in.chosen.value_or(in.link.value_or(LinkKind::app));
    // Only a definite "no" asks for a sign-in. While signedIn is unset the card has no pill, but
    // it doesn't demand anything either.
    face.mustSignIn = in.link == LinkKind::app && in.hasSignIn && in.signedIn == false;
    const bool tryingKey = in.trying && in.link == LinkKind::key;
    // The first match wins. A sign-in under way is named only while the plan is the side shown;
    // with the key section open the status falls through to the later cases.
    if (signingIn(in) && face.shownKind == LinkKind::app) {
        face.status = u"Signing in\u2026"_s;
    } else if (tryingKey) {
        face.status = u"Trying the key\u2026"_s;
    } else if (face.mustSignIn) {
        face.status = u"Sign in once to use your subscription"_s;
    } else {
        face.status = summary(in, words, face);
    }
    // "Connected" only once the provider took the key or the plan's app
    // says it is signed in.
    face.pill = in.link.has_value() && !face.mustSignIn && planChecked(in) && !tryingKey && !signingIn(in);

    // The section follows the shown kind, so a provider linked by key can show its plan section
    // while the status still describes the key.
    if (face.shownKind == LinkKind::key) {
        keySection(in, words, face);
    } else if (in.hasSignIn) {
        planSection(in, words, face);
    } else {
        face.planNote = u"Uses "_s + words.appName + u"'s own sign-in on this computer. Nothing extra to pay."_s;
    }
    face.switchLink = switchLinkFor(in, words, face.shownKind);
    fillTestRow(in, words, face);
    return face;
}
