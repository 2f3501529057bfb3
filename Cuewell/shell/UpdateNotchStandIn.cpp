#include "Cuewell/shell/UpdateNotchStandIn.h"

void UpdateNotchStandIn::back(const QStringList&) {}

QCoro::Task<> UpdateNotchStandIn::close() {
    co_return;
}
