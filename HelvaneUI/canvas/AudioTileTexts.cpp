/*
 * Joins a fixed sentence chosen from the player's error code with the player's own detail in
 * brackets, and puts the closing full stop on itself.
 */
#include "HelvaneUI/canvas/AudioTileTexts.h"

namespace audiotiletexts {

namespace {

QString kind(QMediaPlayer::Error error) {
    switch (error) {
    case QMediaPlayer::FormatError:
        return QStringLiteral("This sound is damaged or of a kind this computer cannot play");
    case QMediaPlayer::NetworkError:
        return QStringLiteral("This sound could not be loaded from the network");
    case QMediaPlayer::AccessDeniedError:
        return QStringLiteral("This sound may not be read");
    case QMediaPlayer::ResourceError:
    case QMediaPlayer::NoError:
        break;
    }
    return QStringLiteral("This sound could not be played");
}

}  // namespace

QString cannotPlay(QMediaPlayer::Error error, const QString& detail) {
    const QString said = kind(error);
    QString told = detail.trimmed();
    // Stops in the detail would double the one added below: "Decode failed.." ends up as "(Decode
    // failed).", and a detail of nothing but dots counts as empty.
    while (told.endsWith(u'.')) {
        told.chop(1);
    }
    if (told.isEmpty()) {
        return said + u'.';
    }
    return QStringLiteral("%1 (%2).").arg(said, told);
}

}  // namespace audiotiletexts
