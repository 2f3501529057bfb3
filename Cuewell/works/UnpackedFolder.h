#pragma once

#include <QString>
#include <QStringList>

// The one private folder where archives are unpacked, "Unpacked" in the
// product's data folder, and the tidying that removes unpacked archives no
// one refers to any more.
class UnpackedFolder {
public:
    // <XDG data home>/<product folder>/Unpacked; reading it creates nothing.
    static QString location();

    // Removes every direct child of folder that no kept path lies strictly
    // inside. A folder that cannot be listed is left alone; failures to
    // remove are passed over.
    static void tidy(const QStringList& keeping, const QString& folder);

    // Removes a file, a link (never what it points to) or a folder with all
    // it holds, whatever bytes its names are made of; failures are passed over.
    static void removeTree(const QString& path);
};
