#pragma once

#include <QStringList>

#include <functional>

// Stands in for the talk being prepared (deck, flow, slides) until talks
// are built: it holds no deck, takes no dropped files, and restoring finds
// no saved talk.
class TalkShowStandIn {
public:
    bool hasDeck() const { return false; }
    bool reading() const { return false; }
    void restore() {}
    // Always false: no deck or script is taken.
    bool take(const QStringList& files);
    // Called when the flow editor should open; set by the shell.
    std::function<void()> onOpenFlow = [] {};
};
