/*
 * Keeps the list of tour scenes already shown as raw-value names under one defaults key. Reads go
 * through stored(), which turns an unusable value into an empty list. Writes happen only when the
 * flag given at construction is set, so a test run can still ask for unseen scenes without
 * changing the record.
 */
#include "Cuewell/tour/TourSeen.h"

#include "Platform/defaults/Defaults.h"

namespace {

const QString tourTestSwitch = QStringLiteral("CUEWELL_TOUR");

QStringList sceneNames(const QList<TourScene>& scenes) {
    QStringList all;
    for (const TourScene scene : scenes) {
        all.append(tourscene::rawValue(scene));
    }
    return all;
}

}  // namespace

TourSeen::TourSeen(platform::Defaults& defaults, bool counts) : defaults_(defaults), counts_(counts) {}

bool TourSeen::countsIn(const QProcessEnvironment& environment) {
    return !environment.contains(tourTestSwitch);
}

bool TourSeen::counts() {
    // The static is set on the first call, so later changes to the environment have no effect on
    // this process.
    static const bool fixed = countsIn(QProcessEnvironment::systemEnvironment());
    return fixed;
}

QStringList TourSeen::stored() const {
    const QVariant value = defaults_.value(key);
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QStringList:
        return defaults_.strings(key);
    case QMetaType::QVariantList: {
        QStringList all;
        for (const QVariant& entry : value.toList()) {
            // One entry that is not text discards the whole list, so every scene then counts as
            // unseen and the next record() replaces the value.
            if (entry.typeId() != QMetaType::QString) {
                return {};
            }
            all.append(entry.toString());
        }
        return all;
    }
    default:
        return {};
    }
}

QList<TourScene> TourSeen::unseen() const {
    const QStringList seen = stored();
    QList<TourScene> left;
    for (const TourScene scene : tourscene::allCases) {
        if (!seen.contains(tourscene::rawValue(scene))) {
            left.append(scene);
        }
    }
    return left;
}

void TourSeen::record(TourScene scene) {
    if (!counts_) {
        return;
    }
    // The list is read afresh and extended, so stored names that match no scene survive here;
    // recordAll() drops them.
    QStringList seen = stored();
    const QString name = tourscene::rawValue(scene);
    if (seen.contains(name)) {
        return;
    }
    seen.append(name);
    defaults_.set(key, seen);
}

void TourSeen::recordAll() {
    if (!counts_) {
        return;
    }
    defaults_.set(key, sceneNames({tourscene::allCases.begin(), tourscene::allCases.end()}));
}
