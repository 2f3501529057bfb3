#pragma once

#include "Cuewell/updater/ReleaseNotes.h"
#include "Cuewell/updater/UpdateRelease.h"

#include <QList>
#include <QString>

// One page of the update notch: a release ready to install, the version
// being installed, the moment after the restart, or what is new since the
// version that was replaced. The kind's number tells the pages' contents
// apart and keys their measured heights.
struct UpdateNotchPage {
    enum class Kind {
        ready = 0,
        installing = 1,
        back = 2,
        notes = 3
    };

    Kind kind = Kind::back;
    // The release of a ready page.
    UpdateRelease release;
    // The version of an installing page.
    QString version;
    // The releases of a notes page, in file order.
    QList<ReleaseNotes> notes;

    static UpdateNotchPage ready(const UpdateRelease& release);
    static UpdateNotchPage installing(const QString& version);
    static UpdateNotchPage back();
    static UpdateNotchPage whatsNew(const QList<ReleaseNotes>& notes);

    int number() const { return static_cast<int>(kind); }

    // Pages of one kind are equal when what that kind shows is equal.
    bool operator==(const UpdateNotchPage& other) const;
};
