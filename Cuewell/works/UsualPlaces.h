#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The folders where a user usually keeps documents: the visible folders of
// the home folder without the ones that hold pictures, music, films, shared
// and system things, and a synced iCloud Drive folder first when there is one.
class UsualPlaces {
public:
    // Home folder names that are never searched.
    static const QSet<QString>& leftOut();
    // The iCloud Drive folder, relative to the home folder.
    static QString iCloudDrive();

    static QStringList list();
};
