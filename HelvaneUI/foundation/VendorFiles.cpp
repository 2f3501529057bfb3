/*
 * Turns a name into a file in the "Vendor" folder and hands it out as a path, an address or
 * decoded text. The one-argument calls fill in the shared marks folder and pass to the
 * two-argument ones, which both go through path(), so the name check and the existence check sit
 * in one place. Failure at any step comes back as an empty optional, without a reason.
 */
#include "HelvaneUI/foundation/VendorFiles.h"

#include "HelvaneUI/foundation/BrandMarkFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// A name that climbs out of the folder or starts at the root reads nothing.
bool staysInside(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char(':'))) {
        return false;
    }
    // Cleaning first folds inner steps, so "a/../b.js" passes as "b.js" while "a/../../b.js"
    // becomes "../b.js" and is refused.
    const QString cleaned = QDir::cleanPath(name);
    return cleaned != QLatin1String("..") && !cleaned.startsWith(QLatin1String("../"));
}

}  // namespace

std::optional<QUrl> VendorFiles::url(const QString& name) {
    return url(name, BrandMarkFolders::shared());
}

std::optional<QString> VendorFiles::text(const QString& name) {
    return text(name, BrandMarkFolders::shared());
}

std::optional<QString> VendorFiles::path(const QString& name, const std::optional<QString>& marksFolder) {
    if (!marksFolder || !staysInside(name)) {
        return std::nullopt;
    }
    // path() drops what follows the last slash, so the marks folder must come without a trailing
    // one.
    const QString parent = QFileInfo(*marksFolder).path();
    const QString candidate = QDir::cleanPath(parent + QStringLiteral("/Vendor/") + name);
    if (!QFileInfo::exists(candidate)) {
        return std::nullopt;
    }
    return candidate;
}

std::optional<QUrl> VendorFiles::url(const QString& name, const std::optional<QString>& marksFolder) {
    const std::optional<QString> found = path(name, marksFolder);
    if (!found) {
        return std::nullopt;
    }
    // Resource paths start with a colon, so ":/ui/Vendor/a.js" becomes "qrc:/ui/Vendor/a.js".
    if (found->startsWith(QLatin1Char(':'))) {
        return QUrl(QStringLiteral("qrc") + *found);
    }
    return QUrl::fromLocalFile(*found);
}

std::optional<QString> VendorFiles::text(const QString& name, const std::optional<QString>& marksFolder) {
    const std::optional<QString> found = path(name, marksFolder);
    if (!found) {
        return std::nullopt;
    }
    QFile file(*found);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    // Stateless makes a character cut off at the end of the bytes an error instead of holding it
    // back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(bytes);
    if (utf8.hasError()) {
        return std::nullopt;
    }
    return decoded;
}
