#include "Cuewell/prompter/SessionPartsStandIn.h"

void SessionPartsStandIn::readFiles() {}

QCoro::Task<CallLibrary> SessionPartsStandIn::currentLibrary(qsizetype budget) {
    co_return CallLibrary({}, budget);
}

QString SessionPartsStandIn::rules(const QString&, const QStringList&, const QString&, const QString&,
                                   const std::optional<QString>&, const QString&, const QString&,
                                   const std::optional<PrompterWork>&) const {
    return {};
}

void SessionPartsStandIn::streamed(int, const QString&, bool) {}

void SessionPartsStandIn::bridge(int) {}

void SessionPartsStandIn::rescue(const QString&) {}

void SessionPartsStandIn::endRescue() {}

QCoro::Task<> SessionPartsStandIn::startScript() {
    co_return;
}

void SessionPartsStandIn::endScript() {}
