#pragma once

#include <QString>

#include <chrono>

class Prompter;

// The two ways the user asks the AI something in a meeting besides the
// automatic call instructions: an explanation of what the other side wants,
// shown above or under the strip, and a privately typed question whose
// answer comes as a row of the strip. GUI thread only.
class Explanations {
public:
    // An answer that finished less than this long ago is still fresh: an
    // explanation then sits under the strip, out of its way.
    static constexpr std::chrono::milliseconds freshFor{3000};

    explicit Explanations(Prompter& prompter) : prompter_(prompter) {}

    // Opens an explanation, or closes the one that is open.
    void explain();
    void closeExplanation();
    // Sends a question the user typed.
    void ask(const QString& text);

    // The explanation instruction for what is being said now.
    QString explainLine() const;
    // Whether a new explanation goes under the strip.
    bool goesUnder() const;

private:
    bool inMeeting() const;
    // The explanation's state, changed inside the panel's size animation.
    void setOpen(bool open, bool under);

    Prompter& prompter_;
};
