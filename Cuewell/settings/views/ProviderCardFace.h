#pragma once

#include "Cuewell/ai/Provider.h"
#include "Cuewell/settings/ConnectModel.h"
#include "Cuewell/settings/ProviderSignIn.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// Everything a provider card shows, worked out from the provider's link,
// its app, its sign-in and the connect model's test, draft and warning.
// An empty text is a part the card leaves out.
struct ProviderCardFace {
    // What the face is made from.
    struct Inputs {
        Provider provider = Provider::claude;
        std::optional<LinkKind> link;
        bool app = false;
        std::optional<LinkKind> chosen;
        bool keyStored = false;
        // The plan's sign-in; none for Gemini.
        bool hasSignIn = false;
        ProviderSignIn::Phase phase;
        std::optional<bool> signedIn;
        bool asksCode = false;
        bool takesCode = false;
        // The address of the sign-in page the attempt waits on.
        std::optional<QUrl> page;
        std::optional<ConnectModel::Check> check;
        std::optional<QString> trouble;
        // A saved key is being tried.
        bool trying = false;
        // The program on this computer the provider's API key goes to in
        // its place; none while the provider's own host is asked.
        std::optional<QUrl> standIn;
        bool operator==(const Inputs&) const = default;
    };

    // How the test row shows the latest test.
    enum class CheckShown {
        nothing,
        running,
        ok,
        failed
    };

    struct Step {
        int number = 0;
        QString text;
        QString button;  // empty: no button
        bool operator==(const Step&) const = default;
    };

    QString title;
    QString status;
    // The address of the program that stands in for the provider, which
    // follows the status and is shown whole; empty when none does.
    QString statusAddress;
    bool pill = false;
    LinkKind shownKind = LinkKind::app;
    bool mustSignIn = false;

    // The plan section.
    QString planNote;  // the plan already works (or Gemini's own sign-in)
    QString progress;  // a progress line with "Cancel"
    // The sign-in page's address as text, with a copy button, for a
    // desktop where no browser opened.
    QString address;
    bool pageLinks = false;
    bool useCodeLink = false;
    QString codeInstruction;  // with the code field
    QString signInButton;
    QString failure;
    QString signInNote;

    // The key section.
    bool keySaved = false;
    QList<Step> steps;
    QString keyHint;  // with the key field
    QString trouble;
    QString keyNote;

    QString switchLink;

    bool testRow = false;
    CheckShown checkShown = CheckShown::nothing;
    QString checkText;
    bool testEnabled = true;

    static ProviderCardFace of(const Inputs& in);

    bool operator==(const ProviderCardFace&) const = default;
};
