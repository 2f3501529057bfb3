/*
 * Builds each kind of page with just the field that kind shows, leaving the others at their
 * defaults, and compares pages by that field alone.
 */
#include "Cuewell/updater/UpdateNotchPage.h"

UpdateNotchPage UpdateNotchPage::ready(const UpdateRelease& release) {
    UpdateNotchPage page;
    page.kind = Kind::ready;
    page.release = release;
    return page;
}

UpdateNotchPage UpdateNotchPage::installing(const QString& version) {
    UpdateNotchPage page;
    page.kind = Kind::installing;
    page.version = version;
    return page;
}

UpdateNotchPage UpdateNotchPage::back() {
    // A default page already has kind back, so nothing needs to be set.
    return {};
}

UpdateNotchPage UpdateNotchPage::whatsNew(const QList<ReleaseNotes>& notes) {
    UpdateNotchPage page;
    page.kind = Kind::notes;
    page.notes = notes;
    return page;
}

bool UpdateNotchPage::operator==(const UpdateNotchPage& other) const {
    if (kind != other.kind) {
        return false;
    }
    switch (kind) {
    case Kind::ready:
        return release == other.release;
    case Kind::installing:
        return version == other.version;
    case Kind::notes:
        return notes == other.notes;
    case Kind::back:
        return true;
    }
    // Reached only if kind holds a value outside the enumerators.
    return false;
}
