#pragma once

#include "ChangingDesktop.h"
#include "Cuewell/prompter/Prompter.h"
#include "WatchedNetwork.h"
#include "fakes/sse/FakeSSEServer.h"

#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <optional>

class NotchPanel;

// A call as the application runs it, on the test session's sound server
// and display: the prompter session with its panel window, hearing the call
// on the on-device recogniser, and the Anthropic client asking a local
// server that answers every request at once (the back-end's warm-up with
// "ready", then answers labelled "Answer N:" by the request's number).
class CallRoad {
public:
    using Time = std::chrono::nanoseconds;

    // `microphone`: hear the test session's default input as the user, or
    // keep the user silent. `panel`: open the session's panel window, or
    // hear the call without one (what the call side costs by itself).
    explicit CallRoad(bool microphone, bool panel = true);
    ~CallRoad();
    CallRoad(const CallRoad&) = delete;
    CallRoad& operator=(const CallRoad&) = delete;

    // Opens the panel and starts the call; false (with the reason printed)
    // when it does not start or the call's sound is not recorded.
    bool start();

    Prompter& prompter() { return *prompter_; }
    NotchPanel& panel() { return *panel_; }
    fakes::FakeSSEServer& server() { return server_; }
    WatchedNetwork& network() { return network_; }
    // Requests the server has received.
    int requests() const { return requests_; }
    // When the recogniser last gave the session a finished phrase.
    const std::optional<Time>& lastFinal() const { return lastFinal_; }
    // When the session's unfinished words last changed.
    Time heardAt() const { return heardAt_; }
    void forgetFinal() { lastFinal_.reset(); }

    static Time now();
    // Turns the event loop until `done` or the limit.
    static bool turnUntil(const std::function<bool()>& done, Time limit);

private:
    void enqueueNext();

    QTemporaryDir folder_;
    fakes::FakeSSEServer server_;
    WatchedNetwork network_;
    std::unique_ptr<platform::Defaults> defaults_;
    std::unique_ptr<Prompter> prompter_;
    ChangingDesktop desktop_;
    const bool withPanel_;
    NotchPanel* panel_ = nullptr;
    int enqueued_ = 0;
    int requests_ = 0;
    std::optional<Time> lastFinal_;
    Time heardAt_{};
};
