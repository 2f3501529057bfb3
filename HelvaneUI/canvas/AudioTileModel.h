#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QAudioOutput;
class QMediaPlayer;

// The sound of an audio tile: one player, made at the first press that has
// an address (a confined file or an https address) and kept; each press
// plays or pauses it, resuming where it stopped. Without an address a press
// changes nothing. The tile does not follow the player: at the end of the
// sound it still shows pause until the next press.
class AudioTileModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)

public:
    explicit AudioTileModel(QObject* parent = nullptr);
    ~AudioTileModel() override;

    QUrl address() const { return address_; }
    void setAddress(const QUrl& address);
    bool playing() const { return playing_; }

    Q_INVOKABLE void press();

    // The player, once a press made it.
    QMediaPlayer* player() const { return player_.get(); }

signals:
    void addressChanged();
    void playingChanged();

private:
    QUrl address_;
    bool playing_ = false;
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};
