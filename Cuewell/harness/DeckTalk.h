#pragma once

#include <QCoro/QCoroTask>
#include <QProcessEnvironment>
#include <QString>

#include <functional>

class TalkShow;

// The two ends of the deck-to-talk scenario that deal with the deck and its
// flow, over the program's talk. The intake takes the deck files as the
// talk, waits until the talk has read them and prints what the deck reader
// found; the write branch has the chosen AI write the spoken flow, prints
// its progress slide by slide and the flow one line a beat, and can save
// it. Both only look at the talk between short sleeps, so its own work
// goes on meanwhile. GUI thread only.
class DeckTalk {
public:
    using Say = std::function<void(const QString&)>;

    // Takes the files of "CUEWELL_FLOW" (`value`) and prints the deck;
    // answers whether a deck came out (when none did, "no deck: " was
    // printed).
    static QCoro::Task<bool> intake(TalkShow& show, QString value, Say say);
    // The write branch ("CUEWELL_MODEL" chooses the author, "CUEWELL_FLOW_OUT"
    // where the flow is saved); answers the exit status: 0 with a flow, 1
    // without.
    static QCoro::Task<int> write(TalkShow& show, QProcessEnvironment environment, Say say);
};
