#pragma once

#include "Cuewell/ai/Subscription.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

// The console sign-in check: drives the Claude tool's sign-in twice, first
// the way a browser comes back with a code, then with a code typed into the
// tool, each time with a made-up code a correct sign-in refuses, and prints
// what the sign-in page asks for and how each pass ends. No browser opens:
// the pages the sign-in would show are only collected. The tool runs with
// the harness home as its home, so the user's own sign-in is never touched.
// Ends the process with 0, or 1 after "NO PAGE".
class SignInCheck {
public:
    static QCoro::Task<> run(QString home);
    // A phase as printed: idle, installing, opening, waiting, failed("…").
    static QString printed(const Subscription::Phase& phase);
    // Where a browser would come back to after signing in on the page: the
    // page's redirect address with the query "code=<code>&state=<state>";
    // none when the page names no address that parses.
    static std::optional<QUrl> comeBack(const QUrl& page, const QString& code);
};
