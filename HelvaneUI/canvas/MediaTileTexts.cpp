/*
 * Builds the sentence shown when a sound or video fails: a lead chosen by the player's error code,
 * then the player's own detail, tidied and bracketed, then one full stop. The sound and video
 * versions differ only in the noun they pass in.
 */
#include "HelvaneUI/canvas/MediaTileTexts.h"

namespace mediatiletexts {

namespace {

// The kind of failure, said of "this sound" or "this video".
QString kind(QMediaPlayer::Error error, const QString& what) {
    switch (error) {
    case QMediaPlayer::FormatError:
        return QStringLiteral("This %1 is damaged or of a kind this computer cannot play").arg(what);
    case QMediaPlayer::NetworkError:
        return QStringLiteral("This %1 could not be loaded from the network").arg(what);
    case QMediaPlayer::AccessDeniedError:
        return QStringLiteral("This %1 may not be read").arg(what);
    // These two say nothing more exact, so they share the general sentence after the switch, as
    // does a value without a case here.
    case QMediaPlayer::ResourceError:
    case QMediaPlayer::NoError:
        break;
    }
    return QStringLiteral("This %1 could not be played").arg(what);
}

// The kind of failure, then the player's account in brackets when it
// gives one.
QString told(const QString& said, const QString& detail) {
    QString account = detail.trimmed();
    // The sentence adds its own stop, so "No decoder.." becomes "(No decoder)."; a detail of dots
    // alone ends up empty and gets no brackets.
    while (account.endsWith(u'.')) {
        account.chop(1);
    }
    if (account.isEmpty()) {
        return said + u'.';
    }
    // One call fills both places, so a "%2" within the player's text stays as it is.
    return QStringLiteral("%1 (%2).").arg(said, account);
}

}  // namespace

QString soundCannotPlay(QMediaPlayer::Error error, const QString& detail) {
    return told(kind(error, QStringLiteral("sound")), detail);
}

QString videoCannotPlay(QMediaPlayer::Error error, const QString& detail) {
    return told(kind(error, QStringLiteral("video")), detail);
}

QString videoDidNotLoad() {
    return QStringLiteral("This video did not load.");
}

QString videoGone() {
    return QStringLiteral("This video is not on this computer any more.");
}

}  // namespace mediatiletexts
