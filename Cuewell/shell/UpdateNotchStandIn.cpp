/*
 * Records shown pages in order; showing() turns true only when holds is set.
 */
#include "Cuewell/shell/UpdateNotchStandIn.h"

void UpdateNotchStandIn::show(const Page& page) {
    pages.append(page);
    open_ = holds;
}

void UpdateNotchStandIn::back(const QList<ReleaseNotes>&) {}

QCoro::Task<> UpdateNotchStandIn::close() {
    open_ = false;
    co_return;
}
