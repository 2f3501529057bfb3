/*
 * Moves an introduction through its states by booking one delayed call after another: run(),
 * greet(), ask(), answered(), read(), finish(), close(). The chain rests in ask() until begin() is
 * called, unless answersItself is set. read() turns the clip's word times into steps, which
 * follow() carries out in order. wait() ties a pending call to the current script_ number, so
 * skip() cancels the chain by raising it. Every ending goes through done(), which hands onDone its
 * single call.
 */
#include "Cuewell/onboarding/IntroModel.h"

#include "Cuewell/onboarding/Narrator.h"
#include "Platform/log/AppLog.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

namespace {

constexpr double introIslandWidth = 180;
constexpr double introIslandHeight = 36;
constexpr double introShoulders = 28;

// The greeting's words as display rows.
QList<QStringList> rowsOf(const QMap<QString, NarrationPart>& index) {
    QList<QStringList> rows;
    const auto found = index.constFind(IntroModel::helloClip());
    if (found == index.constEnd()) {
        return rows;
    }
    for (const QList<NarrationWord>& line : found->lines()) {
        QStringList words;
        for (const NarrationWord& word : line) {
            words.append(word.text);
        }
        // Added even when empty, so that a position here equals the line number read() stores in
        // row_.
        rows.append(words);
    }
    return rows;
}

}  // namespace

IntroModel::IntroModel(Narrator& narrator, platform::Clock& clock, QObject* parent)
    : QObject(parent), narrator_(narrator), clock_(clock), rows_(rowsOf(narrator.index())) {
    log = [](const QString& line) { AppLog::info(line); };
    connect(&narrator_, &Narrator::unheard, this, &IntroModel::hearTrouble);
}

IntroModel::~IntroModel() {
    ++script_;
}

// Emits at once for each changed field, so a caller that sets several fields lets listeners see
// the states in between.
template <typename Value>
void IntroModel::set(Value& field, Value value) {
    if (field != value) {
        field = value;
        emit changed();
    }
}

void IntroModel::place(double top, bool island, double notchWidth, bool housed) {
    set(housed_, housed);
    set(top_, top);
    set(island_, island);
    set(notchWidth_, notchWidth);
}

// By default, under a housing, this is 190 + 28 = 218 wide and 32 high.
QSizeF IntroModel::closed() const {
    return island_ ? QSizeF(introIslandWidth, introIslandHeight)
                   : QSizeF(notchWidth_ + introShoulders, housed_ ? top_ : 0);
}

QSizeF IntroModel::openSize() const {
    return QSizeF(openWidth, island_ ? openBelowTop : top_ + openBelowTop);
}

double IntroModel::now() const {
    return std::chrono::duration<double>(clock_.uptime()).count();
}

void IntroModel::wait(double seconds, std::function<void()> next) {
    // Rounds to whole milliseconds and remembers the script number at booking time.
    clock_.after(std::chrono::round<platform::Milliseconds>(platform::Seconds(seconds)), this,
                 [this, alive = std::weak_ptr<bool>(life_), script = script_, next = std::move(next)] {
                     // The life check must come first: script_ is a member and may not be read
                     // once the model is gone.
                     if (!alive.expired() && script == script_) {
                         next();
                     }
                 });
}

// The script ------------------------------------------------------------------

void IntroModel::run() {
    running_ = true;
    narrator_.prepare(helloClip());
    narrator_.prepare(answersClip());
    // Opens at 0.2 s and greets at 0.5 s; the question follows at 2.9 s.
    wait(opensAfter, [this] {
        set(open_, true);
        wait(greetsAfter, [this] { greet(); });
    });
}

// Leaves running_ and choice_ as they are, so on a fresh model begin() does nothing in a pose.
void IntroModel::pose(bool asking) {
    set(open_, true);
    set(hello_, true);
    set(asking_, asking);
}

void IntroModel::greet() {
    if (calm) {
        ask();
        return;
    }
    set(hello_, true);
    wait(asksAfter, [this] { ask(); });
}

void IntroModel::ask() {
    set(asking_, true);
    // choice_ stays false on this path, so begin() cannot answer a second time during the wait.
    if (answersItself) {
        wait(*answersItself, [this] { answered(); });
        return;
    }
    choice_ = true;
}

void IntroModel::begin(bool aloud) {
    if (!asking_ || !choice_) {
        return;
    }
    QString word;
    if (aloud) {
        narrator_.turnOn();
        word = QStringLiteral("with sound");
    } else {
        narrator_.setMuted(true);
        word = QStringLiteral("read");
    }
    if (log) {
        log(QStringLiteral("introduction: ") + word);
    }
    // Cleared before going on: with `calm` set, asking_ stays true, and this flag alone stops a
    // second answer.
    choice_ = false;
    answered();
}

void IntroModel::answered() {
    if (calm) {
        close();
        return;
    }
    set(asking_, false);
    set(started_, true);
    wait(readsAfter, [this] { read(); });
}

void IntroModel::read() {
    const auto part = narrator_.index().constFind(helloClip());
    // Without the clip there is nothing to read, so the script goes straight to its end.
    if (part == narrator_.index().constEnd()) {
        finish();
        return;
    }
    narrator_.say(helloClip());
    // Word times are measured from here on the model's clock, not from the narrator, so words
    // light up even when muted.
    clipStart_ = now();
    std::vector<Step> steps;
    const QList<QList<NarrationWord>> lines = part->lines();
    double previousEnd = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QList<NarrationWord>& line = lines.at(i);
        if (i > 0 && !line.isEmpty()) {
            // The next row shows 0.3 s before its first word, but not before the last row ends.
            // After an end at 2.0, a first word at 3.0 gives 2.7, and one at 2.1 gives 2.0.
            steps.push_back({std::max(previousEnd, line.constFirst().from - rowLead), [this, i] {
                                 set(row_, i);
                                 set(said_, 0);
                                 set(voice_, 0);
                             }});
        }
        for (int j = 0; j < line.size(); ++j) {
            // As word j starts, j words are finished and j + 1 have been voiced.
            steps.push_back({line.at(j).from, [this, j] {
                                 set(voice_, j + 1);
                                 set(said_, j);
                             }});
        }
        const int count = int(line.size());
        previousEnd = line.isEmpty() ? 0 : line.constLast().to;
        // Marks the row's last word as finished, since no later word in the row would do it.
        steps.push_back({previousEnd, [this, count] { set(said_, count); }});
    }
    steps.push_back({part->length, [this] { finish(); }});
    follow(std::move(steps), 0);
}

void IntroModel::hearTrouble(const QString& clip, const QString& why) {
    // Only the greeting this introduction reads: another panel's clip is
    // none of its business.
    if (running_ && started_ && !finished_ && clip == helloClip()) {
        set(trouble_, why);
    }
}

void IntroModel::follow(std::vector<Step> steps, std::size_t index) {
    while (index < steps.size()) {
        // Measured from the clip's start rather than the previous step, so rounding and late
        // timers do not add up. Steps already due run at once in the loop.
        const double left = steps.at(index).at - (now() - clipStart_);
        if (left > 0) {
            // A std::function must be copyable; the shared pointer lets the list pass through it
            // without copying the steps.
            auto shared = std::make_shared<std::vector<Step>>(std::move(steps));
            wait(left, [this, shared, index] {
                shared->at(index).act();
                follow(std::move(*shared), index + 1);
            });
            return;
        }
        steps.at(index).act();
        ++index;
    }
}

void IntroModel::finish() {
    set(finished_, true);
    wait(goesOn ? closesAfterGoingOn : closesAfterAlone, [this] { close(); });
}

// The end -------------------------------------------------------------------

void IntroModel::skip() {
    // Raised first, so that no pending step can act after the close.
    ++script_;
    choice_ = false;
    narrator_.stop();
    if (!open_ && running_) {
        // Called off before the shape opened: nothing was shown, so the
        // introduction ends here rather than waiting for a close that
        // would never come.
        running_ = false;
        done();
        return;
    }
    close();
}

void IntroModel::close() {
    if (!open_) {
        return;
    }
    running_ = false;
    if (goesOn) {
        set(finished_, true);
        done();
        return;
    }
    set(open_, false);
    // Booked on the clock directly, not through wait(), so a skip() while the shape shrinks does
    // not cancel the call to onDone.
    clock_.after(shrinkDone, this, [this, alive = std::weak_ptr<bool>(life_)] {
        if (!alive.expired()) {
            done();
        }
    });
}

void IntroModel::done() {
    // Emptied before the call, so ending twice calls it once, and the callback may set a new
    // onDone.
    if (const std::function<void()> call = std::exchange(onDone, nullptr)) {
        call();
    }
}
