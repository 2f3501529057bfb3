/*
 * Joins the program's folder, the group and the name into one path, making missing folders on the
 * way.
 */
#include "support/Artefacts.h"

#include <QCoreApplication>
#include <QDir>

namespace testsupport {

QString artefactPath(const QString& group, const QString& name) {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts/") + group;
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

}  // namespace testsupport
