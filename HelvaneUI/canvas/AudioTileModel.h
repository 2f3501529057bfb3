#pragma once

#include <QMediaPlayer>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QAudioOutput;

// The sound of an audio tile: one player, made at the first press that has
// an address (a confined file or an https address) and kept; each press
// plays or pauses it, resuming where it stopped. Without an address a press
// changes nothing. The tile does not follow the player's progress: at the
// end of the sound it still shows pause until the next press. A player that
// fails (a damaged file, a sound output that is gone) puts the tile back to
// play and says why in `line` in place of the name; the next press tries
// the address again with the same player.
class AudioTileModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY problemChanged)
    // The text beside the button: why the sound did not play, or the name.
    Q_PROPERTY(QString line READ line NOTIFY lineChanged)

public:
    explicit AudioTileModel(QObject* parent = nullptr);
    ~AudioTileModel() override;

    QUrl address() const { return address_; }
    void setAddress(const QUrl& address);
    QString name() const { return name_; }
    void setName(const QString& name);
    bool playing() const { return playing_; }
    QString problem() const { return problem_; }
    bool failed() const { return !problem_.isEmpty(); }
    QString line() const { return failed() ? problem_ : name_; }

    Q_INVOKABLE void press();

    // The player, once a press made it.
    QMediaPlayer* player() const { return player_.get(); }

signals:
    void addressChanged();
    void nameChanged();
    void playingChanged();
    void problemChanged();
    void lineChanged();

private:
    void fail(QMediaPlayer::Error error, const QString& detail);
    void setProblem(const QString& problem);

    QUrl address_;
    QString name_;
    bool playing_ = false;
    QString problem_;
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};
