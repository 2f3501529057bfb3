#pragma once

#include "Cuewell/tour/TourScene.h"

#include <QList>
#include <QProcessEnvironment>
#include <QStringList>

namespace platform {
class Defaults;
}

// The record of the tour scenes the user has been shown, under
// "cuewell.tour.seen" in the user defaults: the scenes' raw values, growing
// scene by scene and made the six names when a tour closes. Names of no
// scene may be stored and are passed over. While the record does not count
// (a test run of the tour) nothing is written to it. GUI thread only.
class TourSeen {
public:
    static inline const QString key = QStringLiteral("cuewell.tour.seen");

    TourSeen(platform::Defaults& defaults, bool counts);

    // Whether a process with this environment keeps the record: only
    // without "CUEWELL_TOUR", whatever its value, the empty one included.
    static bool countsIn(const QProcessEnvironment& environment);
    // This process's answer, fixed at its first use.
    static bool counts();

    bool counting() const { return counts_; }
    // The names stored; none when the value is missing or not a list of
    // texts. The settings file keeps a list of one as a plain text, which
    // therefore reads as that one name.
    QStringList stored() const;
    // The scenes, in tour order, whose names are not stored.
    QList<TourScene> unseen() const;
    // Adds the scene's name at the end unless it is there already.
    void record(TourScene scene);
    // Stores the six names in tour order in place of whatever was stored.
    void recordAll();

private:
    platform::Defaults& defaults_;
    bool counts_;
};
