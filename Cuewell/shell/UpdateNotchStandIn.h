#pragma once

#include "Cuewell/updater/ReleaseNotes.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// Stands in for the update notch until it is built: it shows nothing, but
// records the pages it was asked to show so the hand-offs can be followed.
// A test may set `holds` to keep a shown page "showing" until close().
class UpdateNotchStandIn {
public:
    // A page of the notch: a release ready to install, or one installing.
    struct Page {
        enum class Kind {
            ready,
            installing
        };
        Kind kind = Kind::ready;
        QString version;
        std::optional<platform::Seconds> hold;
        bool operator==(const Page&) const = default;
    };

    bool holds = false;
    QList<Page> pages;

    bool showing() const { return open_; }
    // The install button's action; set by the shell.
    std::function<void()> onUpdate = [] {};
    // Shows a page, kept for `hold` by the notch's own stay rule.
    void show(const Page& page);
    // The page after a restart into a new version, with its notes.
    void back(const QList<ReleaseNotes>& notes);
    QCoro::Task<> close();

private:
    bool open_ = false;
};
