#include "HelvaneUI/canvas/AudioTileModel.h"

#include <QAudioOutput>
#include <QMediaPlayer>

AudioTileModel::AudioTileModel(QObject* parent) : QObject(parent) {}

AudioTileModel::~AudioTileModel() {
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

void AudioTileModel::press() {
    if (address_.isEmpty() || !address_.isValid()) {
        return;
    }
    if (!player_) {
        output_ = std::make_unique<QAudioOutput>();
        player_ = std::make_unique<QMediaPlayer>();
        player_->setAudioOutput(output_.get());
        player_->setSource(address_);
    }
    if (playing_) {
        player_->pause();
    } else {
        player_->play();
    }
    playing_ = !playing_;
    emit playingChanged();
}
