/*
 * Answers version questions from Brand and the saved settings, and stamps the check time.
 */
#include "Cuewell/shell/UpdaterStandIn.h"

#include "Cuewell/shell/Brand.h"
#include "Platform/clock/Clock.h"

UpdaterStandIn::UpdaterStandIn(platform::Defaults& defaults, QObject* parent) : QObject(parent), defaults_(defaults) {}

QString UpdaterStandIn::current() {
    const QString version = Brand::version();
    return version == u"dev" ? QStringLiteral("0") : version;
}

std::optional<QString> UpdaterStandIn::justUpdated() {
    const QString key = QStringLiteral("cuewell.updatedFrom");
    if (!defaults_.contains(key)) {
        return std::nullopt;
    }
    const QString from = defaults_.string(key);
    // Removed before the comparison, so the key is spent even when the answer is none: with "1.2"
    // saved and "1.2" running, none comes back and the next call finds no key.
    defaults_.remove(key);
    if (from.isEmpty() || from == current()) {
        return std::nullopt;
    }
    return from;
}

QStringList UpdaterStandIn::notes(const QString&) {
    return {};
}

void UpdaterStandIn::check() {
    lastCheck = platform::Clock::shared().now();
}

void UpdaterStandIn::start() {}

void UpdaterStandIn::updateNow() {}
