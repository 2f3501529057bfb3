#include "HelvaneKit/phonebridge/PhoneSettings.h"

#include "HelvaneKit/link/DirectCoding.h"
#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"
#include "HelvaneKit/phonebridge/NonceLedger.h"
#include "Platform/defaults/Defaults.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

const PhoneSettings::LegacyKeys PhoneSettings::legacyKeys{
    QStringLiteral("helvane.iphone.commands"),
    QStringLiteral("helvane.iphone.commandsUntil"),
    QStringLiteral("helvane.iphone.commandsPeriod"),
    QStringLiteral("helvane.iphone.folders"),
};

namespace {

// The period under its field name, whichever of the two key forms holds it.
std::optional<double> periodOf(const QJsonObject& object) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (DirectCoding::camelCase(it.key()) == QLatin1String("commandsPeriod")) {
            if (!it->isDouble()) {
                return std::nullopt;
            }
            return it->toDouble();
        }
    }
    return std::nullopt;
}

// A number kept as text by the earlier version: text that is no number
// reads 0.
double legacyNumber(const platform::Defaults& defaults, const QString& key) {
    bool ok = false;
    const double number = defaults.value(key).toString().toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0.0;
}

// The folder list, or empty when the key holds something else. The user
// defaults file cannot tell a list of one folder from a single text, so a
// text counts as that list.
QStringList legacyFolders(const platform::Defaults& defaults, const QString& key) {
    const QVariant stored = defaults.value(key);
    if (stored.typeId() == QMetaType::QStringList || stored.typeId() == QMetaType::QString) {
        return defaults.strings(key);
    }
    if (stored.typeId() == QMetaType::QVariantList) {
        QStringList folders;
        for (const QVariant& item : stored.toList()) {
            if (item.typeId() != QMetaType::QString) {
                return {};
            }
            folders.append(item.toString());
        }
        return folders;
    }
    return {};
}

}  // namespace

bool PhoneSettings::commandsActive(const QDateTime& now) const {
    return commandsEnabled && (!commandsUntil || *commandsUntil > now);
}

QByteArray PhoneSettings::encoded() const {
    DirectWriter writer;
    writer.setBool(u"commandsEnabled", commandsEnabled);
    writer.setValue(u"commandsPeriod", commandsPeriod.count());
    writer.setDate(u"commandsUntil", commandsUntil);
    writer.setStrings(u"folders", folders);
    // Outside strings compact JSON has no "/", so every one is inside a
    // string, where "\/" is the same character.
    return DirectCoding::encode(writer.object()).replace("/", "\\/");
}

std::optional<PhoneSettings> PhoneSettings::decode(const QByteArray& bytes) {
    const platform::Result<QJsonObject, DecodingError> object = DirectCoding::parseObject(bytes);
    if (!object) {
        return std::nullopt;
    }
    const std::optional<double> period = periodOf(*object);
    if (!period) {
        return std::nullopt;
    }
    DirectReader reader(*object);
    PhoneSettings settings;
    settings.commandsEnabled = reader.boolean(u"commandsEnabled");
    settings.commandsUntil = reader.optionalDate(u"commandsUntil");
    settings.commandsPeriod = std::chrono::duration<double>(*period);
    settings.folders = reader.strings(u"folders");
    if (!reader.ok()) {
        return std::nullopt;
    }
    return settings;
}

PhoneSettings PhoneSettings::load(const QString& url) {
    QFile file(url);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return decode(file.readAll()).value_or(PhoneSettings{});
}

bool PhoneSettings::save(const QString& url) const {
    return NonceLedger::write(encoded(), url);
}

PhoneSettings PhoneSettings::loadMigrating(const QString& url, platform::Defaults& defaults) {
    if (QFileInfo::exists(url)) {
        return load(url);
    }
    PhoneSettings settings;
    settings.commandsEnabled = defaults.flag(legacyKeys.commands);
    const double until = legacyNumber(defaults, legacyKeys.until);
    if (until > 0) {
        // Held to the last second of year 9999, the latest the file can write.
        constexpr double latest = 253402300799.0;
        settings.commandsUntil = QDateTime::fromMSecsSinceEpoch(std::llround(std::min(until, latest) * 1000), Qt::UTC);
    }
    if (defaults.contains(legacyKeys.period)) {
        settings.commandsPeriod = std::chrono::duration<double>(legacyNumber(defaults, legacyKeys.period));
    }
    settings.folders = legacyFolders(defaults, legacyKeys.folders);
    if (settings.save(url)) {
        defaults.remove(legacyKeys.commands);
        defaults.remove(legacyKeys.until);
        defaults.remove(legacyKeys.period);
        defaults.remove(legacyKeys.folders);
    }
    return settings;
}
