/*
 * Drives one media player from button presses and turns its errors into the tile's text. press()
 * makes or revives the player, clears the old problem and flips playing_; an error comes back
 * through fail(), which sets the problem and flips it back.
 */
#include "HelvaneUI/canvas/AudioTileModel.h"

#include "HelvaneUI/canvas/MediaTileTexts.h"

#include <QAudioOutput>

AudioTileModel::AudioTileModel(QObject* parent) : QObject(parent) {}

AudioTileModel::~AudioTileModel() {
    // Stopped while output_ still exists; afterwards the members go in reverse order, the player
    // before the output it uses.
    if (player_) {
        player_->stop();
    }
}

void AudioTileModel::setAddress(const QUrl& address) {
    if (address_ == address) {
        return;
    }
    address_ = address;
    emit addressChanged();
}

void AudioTileModel::setName(const QString& name) {
    if (name_ == name) {
        return;
    }
    name_ = name;
    emit nameChanged();
    // During a failure the line shows the problem, so a new name does not alter it.
    if (!failed()) {
        emit lineChanged();
    }
}

void AudioTileModel::press() {
    if (address_.isEmpty() || !address_.isValid()) {
        return;
    }
    if (!player_) {
        output_ = std::make_unique<QAudioOutput>();
        player_ = std::make_unique<QMediaPlayer>();
        player_->setAudioOutput(output_.get());
        connect(player_.get(), &QMediaPlayer::errorOccurred, this, &AudioTileModel::fail);
        player_->setSource(address_);
    } else if (failed()) {
        // A failed player keeps its error until it is given its source anew.
        player_->setSource(QUrl());
        player_->setSource(address_);
    }
    // Has to follow the failed() test above, which reads the problem this clears.
    setProblem({});
    // The flag turns before the player is told, so a failure the player
    // reports at once turns it back.
    playing_ = !playing_;
    emit playingChanged();
    if (playing_) {
        player_->play();
    } else {
        player_->pause();
    }
}

void AudioTileModel::fail(QMediaPlayer::Error error, const QString& detail) {
    if (error == QMediaPlayer::NoError) {
        return;
    }
    setProblem(mediatiletexts::soundCannotPlay(error, detail));
    // An error that comes while paused changes the text but leaves the flag alone.
    if (playing_) {
        playing_ = false;
        emit playingChanged();
    }
}

void AudioTileModel::setProblem(const QString& problem) {
    if (problem_ == problem) {
        return;
    }
    // Taken before the change because line() is computed from problem_.
    const QString before = line();
    problem_ = problem;
    emit problemChanged();
    if (line() != before) {
        emit lineChanged();
    }
}
