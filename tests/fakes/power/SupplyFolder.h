#pragma once

#include <QString>
#include <QTemporaryDir>

#include <map>

namespace fakes {

// A power-supply folder as the kernel lays it out, in a temporary folder:
// one folder a supply, one file an attribute.
class SupplyFolder {
public:
    QString path() const { return root_.path(); }

    // Writes the supply's attributes, over any it had.
    bool write(const QString& supply, const std::map<QString, QString>& attributes);
    // A system battery that reports energy and whether it charges.
    bool writeBattery(const QString& supply, qint64 now, qint64 full, bool charging);

private:
    QTemporaryDir root_;
};

}  // namespace fakes
