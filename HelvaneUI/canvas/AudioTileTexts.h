#pragma once

#include <QMediaPlayer>
#include <QString>

// What an audio tile says when its sound does not play: the kind of
// failure in words, and the player's own account of it after them.
namespace audiotiletexts {

QString cannotPlay(QMediaPlayer::Error error, const QString& detail);

}  // namespace audiotiletexts
