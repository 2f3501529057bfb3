#pragma once

#include "Platform/clock/Clock.h"

#include <QList>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Narrator;

// The narrated introduction's state and its timed script: the black shape
// opens out of the housing, the greeting writes itself, a question asks
// whether to go on with sound or silently, then the greeting's clip plays
// while its words light up row by row, and the introduction closes, handing
// its open panel over when another panel follows. Every wait runs on the
// given clock; a skip calls every later step off. GUI thread only.
// `changed` is emitted once for every real change of what the view shows.
class IntroModel : public QObject {
    Q_OBJECT
public:
    static constexpr double openWidth = 540;
    static constexpr double openBelowTop = 276;
    // The script's waits, in seconds.
    static constexpr double opensAfter = 0.2;
    static constexpr double greetsAfter = 0.3;
    static constexpr double asksAfter = 2.4;
    static constexpr double readsAfter = 0.45;
    static constexpr double closesAfterGoingOn = 0.12;
    static constexpr double closesAfterAlone = 0.35;
    static constexpr double rowLead = 0.3;
    static constexpr platform::Milliseconds shrinkDone{420};
    // The clip spoken and the first tour scene's clip, readied ahead.
    static QString helloClip() { return QStringLiteral("hello"); }
    static QString answersClip() { return QStringLiteral("answers"); }

    IntroModel(Narrator& narrator, platform::Clock& clock, QObject* parent = nullptr);
    ~IntroModel() override;

    // Where the shape grows from: the housing's height and width, or an
    // island under the top of the screen; `housed` when a camera housing
    // stands there and hides the closed shape, which has no height without
    // one. Set before `run`.
    void place(double top, bool island, double notchWidth, bool housed);
    double top() const { return top_; }
    bool island() const { return island_; }
    double notchWidth() const { return notchWidth_; }

    // Opens the introduction on its greeting, and on its question when
    // `asking`, without running the script: for pictures of one moment.
    void pose(bool asking);

    bool open() const { return open_; }
    bool hello() const { return hello_; }
    int row() const { return row_; }
    int said() const { return said_; }
    int voice() const { return voice_; }
    bool asking() const { return asking_; }
    bool started() const { return started_; }
    bool finished() const { return finished_; }
    // Why the greeting's clip is not heard, when the narrator could not
    // play it; empty otherwise. Its words are lit by their times all the
    // same.
    const QString& trouble() const { return trouble_; }

    // The tour follows this introduction.
    bool goesOn = false;
    // Reduced motion was on when the introduction opened.
    bool calm = false;
    // When set, the question is not waited for: the script goes on after
    // this many seconds.
    std::optional<double> answersItself;
    // Called once when the introduction ends.
    std::function<void()> onDone;
    // Where the answers' lines go (the program's log unless a test listens).
    std::function<void(const QString&)> log;

    // The greeting's words cut into display rows; empty without its clip.
    const QList<QStringList>& rows() const { return rows_; }
    // The shape before it opens and after it closes, and open.
    QSizeF closed() const;
    QSizeF openSize() const;
    // The script has started and not yet ended or been called off.
    bool running() const { return running_; }

    // Starts the script.
    void run();
    // The answer to the question; nothing unless the question shows and the
    // script waits for it.
    void begin(bool aloud);
    // Calls the script off, stops the narration and closes.
    void skip();

signals:
    void changed();

private:
    struct Step {
        double at = 0;
        std::function<void()> act;
    };

    // Runs `next` after `seconds` unless the script was called off since.
    void wait(double seconds, std::function<void()> next);
    void greet();
    void ask();
    void answered();
    void read();
    void follow(std::vector<Step> steps, std::size_t index);
    void finish();
    void close();
    void done();
    double now() const;
    void hearTrouble(const QString& clip, const QString& why);

    // Stores a value of what the view shows and tells of a real change.
    template <typename Value>
    void set(Value& field, Value value);

    Narrator& narrator_;
    platform::Clock& clock_;
    // Delayed steps look at it before they touch the model.
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
    QList<QStringList> rows_;
    bool housed_ = false;
    double top_ = 32;
    bool island_ = false;
    double notchWidth_ = 190;
    bool open_ = false;
    bool hello_ = false;
    int row_ = 0;
    int said_ = 0;
    int voice_ = 0;
    bool asking_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool running_ = false;
    QString trouble_;
    // The script waits for the answer.
    bool choice_ = false;
    // Each call-off makes every pending step of the script stale.
    int script_ = 0;
    double clipStart_ = 0;
};
