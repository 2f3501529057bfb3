#pragma once

#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/CanvasWidgetRecords.h"
#include "HelvaneUI/widgets/BreakableWait.h"
#include "HelvaneUI/widgets/CoverArt.h"
#include "HelvaneUI/widgets/LyricStrip.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QImage>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

// The now-playing widget's state. While the widget is on screen it asks the
// host's `nowPlaying` service for the playing track, one call at a time with
// 0.7 s of rest after each answer, and the host's `lyrics` service once per
// title and artist; between answers the position runs on by itself. For
// 1.5 s after a seek made here, answers for the same title are ignored, so
// the bar does not jump back while the player catches up. Commands go to
// the host's `mediaCommand`; without it the buttons change only what is
// shown. A still picture shows what it was given and asks the host nothing.
// Off screen, or destroyed, the refresh is broken off at once.
class NowPlayingModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool lyricsFirst READ lyricsFirst WRITE setLyricsFirst NOTIFY lyricsFirstChanged)
    Q_PROPERTY(CanvasContext context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY staticRenderChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)

    Q_PROPERTY(bool present READ present NOTIFY trackChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY trackChanged)
    Q_PROPERTY(QString nothingText READ nothingText CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY trackChanged)
    Q_PROPERTY(QString artist READ artist NOTIFY trackChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY trackChanged)
    Q_PROPERTY(QString playSymbol READ playSymbol NOTIFY trackChanged)
    Q_PROPERTY(double artScale READ artScale NOTIFY trackChanged)
    Q_PROPERTY(QString playLabel READ playLabel NOTIFY trackChanged)
    Q_PROPERTY(QString previousLabel READ previousLabel CONSTANT)
    Q_PROPERTY(QString nextLabel READ nextLabel CONSTANT)

    Q_PROPERTY(bool hasSeekBar READ hasSeekBar NOTIFY trackChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    Q_PROPERTY(double seekFill READ seekFill NOTIFY seekPositionChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY seekPositionChanged)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY seekPositionChanged)

    Q_PROPERTY(bool hasLyrics READ hasLyrics NOTIFY linesChanged)
    Q_PROPERTY(LyricStrip* lyricStrip READ lyricStrip NOTIFY lyricsFirstChanged)

    Q_PROPERTY(bool hasArt READ hasArt NOTIFY artChanged)
    // QImages, for CoverPicture.
    Q_PROPERTY(QVariant art READ artValue NOTIFY artChanged)
    Q_PROPERTY(QVariant blurredArt READ blurredArtValue NOTIFY artChanged)

public:
    explicit NowPlayingModel(QObject* parent = nullptr);
    ~NowPlayingModel() override;

    // The fixed scene of a still picture: the track, its lyric and its cover.
    void preview(std::optional<NowPlaying> track, std::optional<QList<LyricLine>> lines, QImage art);

    bool lyricsFirst() const { return lyricsFirst_; }
    void setLyricsFirst(bool lyricsFirst);
    CanvasContext context() const { return context_; }
    void setContext(const CanvasContext& context);
    bool staticRender() const { return staticRender_; }
    void setStaticRender(bool staticRender);
    bool shown() const { return shown_; }
    void setShown(bool shown);

    const std::optional<NowPlaying>& track() const { return track_; }
    const std::optional<QList<LyricLine>>& lines() const { return lines_; }
    // Title and artist of the track whose lyric was asked for last.
    const QString& lyricsFor() const { return lyricsFor_; }
    // The position under the pointer while the bar is dragged.
    std::optional<double> dragPosition() const { return dragging_; }

    bool present() const { return track_.has_value(); }
    QString heading() const;
    static QString nothingText();
    QString title() const { return track_ ? track_->title : QString(); }
    QString artist() const { return track_ ? track_->artist : QString(); }
    bool playing() const { return track_ && track_->playing; }
    QString playSymbol() const;
    double artScale() const;
    // What the buttons say to assistive technology.
    QString playLabel() const;
    static QString previousLabel();
    static QString nextLabel();

    bool hasSeekBar() const;
    bool dragging() const { return dragging_.has_value(); }
    double seekFill() const;
    QString elapsedText() const;
    QString remainingText() const;

    bool hasLyrics() const { return lines_ && !lines_->isEmpty(); }
    LyricStrip* lyricStrip() const { return strip_; }

    bool hasArt() const { return !cover_->picture().isNull(); }
    QImage art() const { return cover_->picture(); }
    QImage blurredArt() const { return cover_->blurred(); }
    QVariant artValue() const { return art(); }
    QVariant blurredArtValue() const { return blurredArt(); }

    Q_INVOKABLE void previous();
    Q_INVOKABLE void playPause();
    Q_INVOKABLE void next();
    // The pointer at `x` on a bar `width` wide: the dragged position, within
    // the track.
    Q_INVOKABLE void dragTo(double x, double width);
    // The drag is over: a seek to the dragged position.
    Q_INVOKABLE void endDrag();
    // The drag was taken away (the pointer grabbed elsewhere): no seek.
    Q_INVOKABLE void cancelDrag();
    // Moves playback to `seconds`, trusting the moved position for 1.5 s.
    void seek(double seconds);

    // The key the lyric is asked for by: the title and the artist, kept
    // apart by the unit separator so no two pairs run together.
    static QString lyricKey(const NowPlaying& track);

    void classBegin() override { complete_ = false; }
    void componentComplete() override;

signals:
    void lyricsFirstChanged();
    void contextChanged();
    void staticRenderChanged();
    void shownChanged();
    void trackChanged();
    void draggingChanged();
    void seekPositionChanged();
    void linesChanged();
    void artChanged();

private:
    bool runs() const;
    void restart();
    void stop();
    QCoro::Task<> refresh(quint64 generation);
    template <typename T>
    QCoro::Task<std::optional<T>> answerOf(QCoro::Task<T> call, const CanvasProvider& host, quint64 generation);
    QCoro::Task<> rest(quint64 generation);
    void park(const std::shared_ptr<breakablewait::Wake>& wake);
    void unpark(const std::shared_ptr<breakablewait::Wake>& wake);
    bool within(quint64 generation) const { return generation == generation_; }
    void take(std::optional<NowPlaying> answer);
    void setTrack(std::optional<NowPlaying> track);
    void setLines(std::optional<QList<LyricLine>> lines);
    void send(const QString& command) const;
    std::optional<double> shownPosition() const;
    void follow();
    void showLyric();

    bool lyricsFirst_ = false;
    CanvasContext context_;
    bool staticRender_ = false;
    bool shown_ = false;
    bool complete_ = true;

    std::optional<NowPlaying> track_;
    std::optional<QList<LyricLine>> lines_;
    QString lyricsFor_;
    std::optional<double> dragging_;
    std::optional<QDateTime> seekedAt_;
    CoverArt* cover_;
    LyricStrip* strip_ = nullptr;

    quint64 generation_ = 0;
    // The refresh's current wait, which stopping breaks off.
    std::shared_ptr<breakablewait::Wake> waiting_;
    platform::ScheduledWork resting_;
    // The bar's redraws, at most ten a second while the track plays.
    platform::ScheduledWork ticking_;
};
