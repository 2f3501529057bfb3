/*
 * Writes attribute files under a temporary root, so that code given `path()` can read them like
 * the kernel's; the battery helper is one fixed set of them.
 */
#include "fakes/power/SupplyFolder.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace fakes {

bool SupplyFolder::write(const QString& supply, const std::map<QString, QString>& attributes) {
    if (!QDir().mkpath(root_.filePath(supply))) {
        return false;
    }
    // Only the attributes named in this call are replaced; others from an earlier call stay. The
    // first failure returns at once and leaves the files already written.
    for (const auto& [attribute, value] : attributes) {
        QFile file(root_.filePath(supply + u"/"_s + attribute));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write((value + u"\n"_s).toUtf8()) < 0) {
            return false;
        }
    }
    return true;
}

bool SupplyFolder::writeBattery(const QString& supply, qint64 now, qint64 full, bool charging) {
    return write(supply, {{u"type"_s, u"Battery"_s},
                          {u"scope"_s, u"System"_s},
                          {u"status"_s, charging ? u"Charging"_s : u"Discharging"_s},
                          {u"energy_now"_s, QString::number(now)},
                          {u"energy_full"_s, QString::number(full)}});
}

}  // namespace fakes
