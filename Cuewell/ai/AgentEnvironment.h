#pragma once

#include <QProcessEnvironment>

// The environment the command-line agents and their sign-in tools get: only
// the names on an allow-list are copied from the program's own. Everything
// else stays behind: the session bus (through which an unlocked keyring can
// be read), the SSH agent, cloud credentials and API keys (which would also
// switch a subscription tool to API billing).
class AgentEnvironment {
public:
    // The names an agent keeps: the user's identity and locale, the terminal,
    // the search path, the XDG base folders, NO_COLOR, and what the agents
    // document they need (proxies, certificate files, their own
    // configuration folders, the Google Cloud project of a work account).
    static QProcessEnvironment allowed(const QProcessEnvironment& own);
    // The same, with what a sign-in needs to show its page in the browser:
    // the display.
    static QProcessEnvironment forSignIn(const QProcessEnvironment& own);
};
