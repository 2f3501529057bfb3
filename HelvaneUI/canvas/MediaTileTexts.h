#pragma once

#include <QMediaPlayer>
#include <QString>

// What a media tile says when its sound or video does not play: the kind
// of failure in words, and the player's own account of it after them.
namespace mediatiletexts {

QString soundCannotPlay(QMediaPlayer::Error error, const QString& detail);
QString videoCannotPlay(QMediaPlayer::Error error, const QString& detail);
// A video whose file is no longer where the tile says.
QString videoGone();
// A video still loading long after it was asked for.
QString videoDidNotLoad();

}  // namespace mediatiletexts
