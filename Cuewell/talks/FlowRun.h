#pragma once

#include "Cuewell/talks/Aloud.h"
#include "Cuewell/talks/Deck.h"
#include "Cuewell/talks/Flow.h"
#include "Cuewell/talks/FlowPreview.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Permissions;
class TalkShow;

// The model behind one opening of the flow editor: a working copy of the
// talk's lines, the current line on a small preview stage, the preview that
// plays the lines by itself at a speaking pace, the rehearsal out loud whose
// reader moves the preview with the voice, the edits of the rows (each piece
// of a slide comes in with at most one line) and the edited lines handed
// back to the talk half a second after the last change. Every timed rule
// runs on the shared clock. GUI thread only.
class FlowRun : public QObject {
    Q_OBJECT
    Q_PROPERTY(int at READ at NOTIFY atChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(double said READ said NOTIFY saidChanged)
    Q_PROPERTY(QString note READ noteText NOTIFY noteChanged)
    Q_PROPERTY(Aloud* aloud READ aloud NOTIFY aloudChanged)
    Q_PROPERTY(double length READ length NOTIFY beatsChanged)
public:
    // The preview's pace: words a second, and the shortest line.
    static constexpr double wordsPerSecond = 2.3;
    static constexpr double shortestLine = 1.6;
    static constexpr std::chrono::milliseconds previewStep{50};
    static constexpr std::chrono::milliseconds saveAfter{500};

    static inline const QString callRunsSentence = QStringLiteral("The prompter is running. Stop it first.");

    // None when the talk has no deck, no flow or a flow without lines.
    static std::unique_ptr<FlowRun> make(TalkShow& show, std::unique_ptr<FlowPreview> preview,
                                         Permissions& permissions);
    ~FlowRun() override;

    // How long a line takes at the preview's pace, in seconds.
    static double seconds(const Beat& beat);
    // The talk's estimated length in seconds.
    double length() const;

    // Shows a line on the preview; nothing for an index outside the lines.
    void go(int line);
    // Plays the lines from the given one (none: the current one, or the
    // first when the current one is the last).
    void play(std::optional<int> from = std::nullopt);
    // Stops the preview or the rehearsal.
    void pause();
    // Starts the rehearsal out loud, heard from the microphone or from a
    // prepared source.
    void read(Aloud::Sound sound = {});
    // Moves that many lines from the current one, within the lines.
    void step(int delta);
    // Has the piece of the slide come in with the line, or with none.
    void bring(int piece, std::optional<int> line, int slide);
    // An empty line of the same slide after the line.
    void add(int after);
    // Removes a line; its pieces go with a neighbour of its slide.
    void remove(int line);
    // Hands the lines that say something to the talk now.
    void keep();
    // Saves half a second after the last of a run of edits.
    void changed();
    // Refreshes the preview after a structural edit and shows the line.
    void redraw(int line);
    // The line opens a run of lines of one slide.
    bool isFirst(int line) const;
    // The text under which the rows list a piece of a slide.
    QString name(int piece, int slide) const;
    // Ends a rehearsal that reached the last line.
    void finished();

    const Deck& deck() const { return deck_; }
    FlowPreview& preview() { return *preview_; }
    const QList<Beat>& beats() const { return beats_; }
    // The rows' edits of the lines.
    void setBeats(const QList<Beat>& beats);
    int at() const { return at_; }
    bool playing() const { return playing_; }
    double said() const { return said_; }
    Aloud* aloud() const { return aloud_; }
    const std::optional<QString>& note() const { return note_; }
    QString noteText() const { return note_.value_or(QString()); }
    int from() const { return from_; }
    void setFrom(int line) { from_ = line; }
    // Whether the deck's PDF opened for the preview.
    bool hasDocument() const { return doc_; }

    // Told of every reader made, before it starts; tests give it their
    // recognition and microphone.
    std::function<void(Aloud&)> preparing;

signals:
    void beatsChanged();
    void atChanged();
    void playingChanged();
    void saidChanged();
    void aloudChanged();
    void noteChanged();

private:
    FlowRun(TalkShow& show, std::unique_ptr<FlowPreview> preview, Permissions& permissions);
    QCoro::Task<> starting(Aloud::Sound sound);
    // The language the flow is spoken in.
    QString language() const;
    void playLine(int line);
    void previewTick();
    void report(std::optional<int> line);
    void release();
    bool valid(int line) const { return line >= 0 && line < beats_.size(); }

    void setAt(int at);
    void setPlaying(bool playing);
    void setSaid(double said);
    void setNote(std::optional<QString> note);

    TalkShow& show_;
    Permissions& permissions_;
    Deck deck_;
    std::unique_ptr<FlowPreview> preview_;
    QList<Beat> beats_;
    int at_ = 0;
    bool playing_ = false;
    double said_ = 0;
    int from_ = 0;
    Aloud* aloud_ = nullptr;
    std::optional<QString> note_;
    bool doc_ = false;
    // The preview: its tick, the line it plays and when that line began.
    platform::ScheduledWork job_;
    int playingLine_ = 0;
    std::chrono::nanoseconds lineStart_{0};
    platform::ScheduledWork saving_;
};
