#pragma once

#include <QString>

// The scripts a page preview runs in a local page. The step runner runs in
// the host's isolated world and posts what it did through
// `window.helvanePreviewPost`, each message carrying the run's generation
// and token: {next}, {goto, next}, {done}, {error} and {ask}, the last for
// a script step the user has not let run yet. A script step the user let
// run (`allowed`, the absolute index of that step) runs in the page's own
// world (`pageScript`), and the runner waits for the event it sends when it
// ends.
class PreviewStepScript {
public:
    PreviewStepScript() = delete;

    // The template with its placeholders.
    static const QString& runnerTemplate();
    // The runner for the remaining steps (`steps`, a JSON array) starting
    // at absolute index `base`. The placeholders are filled in one pass, so
    // no step's text is ever read as one.
    static QString runner(const QString& steps, int base, int generation, const QString& token, int allowed);
    // A script step's text run in the page's own world as the body of an
    // asynchronous function; its end is told to the runner waiting on the
    // run's token. The result of running it is "started" when the text
    // could be read at all.
    static QString pageScript(const QString& body, const QString& token);
    // Tells the waiting runner that the script step failed before it ran.
    static QString pageScriptUnreadable(const QString& token);
    // The page's text for the probe line.
    static QString probeText();
};
