/*
 * Keeps a working copy of a talk's lines and moves a small preview along them, by itself at a
 * speaking pace or behind a reader that follows the voice. Both ways end in go(), which works out
 * what earlier lines brought in and tells the preview. Playing and rehearsing exclude one another:
 * pause() ends whichever runs, and play(), read() and redraw() call it first. Row edits change a
 * copy, pass it to setBeats() and call redraw(), which reloads the preview and starts the save
 * delay; keep() then hands the lines with words to the talk.
 */
#include "Cuewell/talks/FlowRun.h"

#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/onboarding/Permissions.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/talks/TalkShow.h"
#include "HelvaneKit/text/Graphemes.h"

#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

std::chrono::nanoseconds flowRunUptime() {
    return platform::Clock::shared().uptime();
}

// A piece's text longer than this is cut to one character fewer and "…".
constexpr qsizetype longestName = 26;

// No pieces as a list that never held any: Qt compares an emptied list with
// one that never held storage through memcmp of a null pointer, which the
// sanitizers take for a fault.
QList<int> pieces(QList<int> list) {
    return list.isEmpty() ? QList<int>() : list;
}

}  // namespace

// The constructor dereferences the deck and the flow unchecked, so these tests have to come before
// it.
std::unique_ptr<FlowRun> FlowRun::make(TalkShow& show, std::unique_ptr<FlowPreview> preview, Permissions& permissions) {
    if (!show.deck() || !show.flow() || show.flow()->beats.isEmpty()) {
        return nullptr;
    }
    // Plain new, because std::make_unique can't reach the private constructor.
    return std::unique_ptr<FlowRun>(new FlowRun(show, std::move(preview), permissions));
}

FlowRun::FlowRun(TalkShow& show, std::unique_ptr<FlowPreview> preview, Permissions& permissions)
    : show_(show),
      permissions_(permissions),
      deck_(*show.deck()),
      preview_(std::move(preview)),
      beats_(show.flow()->beats) {
    // Stays false when the deck has no PDF or it doesn't open. Slides are then not loaded, but
    // go() still tells the preview about lines.
    doc_ = deck_.pdf && preview_->open(*deck_.pdf);
    if (doc_) {
        preview_->load(deck_, Flow{beats_});
    }
}

// Cancelling the save hands nothing over: edits of the last half second reach the talk only if
// keep() ran before.
FlowRun::~FlowRun() {
    job_.cancel();
    saving_.cancel();
}

// Lines and their length -------------------------------------------------------

double FlowRun::seconds(const Beat& beat) {
    // 23 words take 23 / 2.3 = 10 seconds; 3 words would take 1.3 and are raised to 1.6. An empty
    // line takes 1.6 too, so previewTick() never divides by zero.
    static const QRegularExpression space(u"\\s+"_s);
    const qsizetype words = beat.say.split(space, Qt::SkipEmptyParts).size();
    return std::max(double(words) / wordsPerSecond, shortestLine);
}

double FlowRun::length() const {
    double total = 0;
    for (const Beat& beat : beats_) {
        total += seconds(beat);
    }
    return total;
}

// Neither redraws nor saves: a caller follows it with redraw(), or with changed() when only words
// differ.
void FlowRun::setBeats(const QList<Beat>& beats) {
    if (beats != beats_) {
        beats_ = beats;
        emit beatsChanged();
    }
}

bool FlowRun::isFirst(int line) const {
    return line == 0 || (valid(line) && beats_[line - 1].slide != beats_[line].slide);
}

// Both indexes count from 0 and must exist, as at() doesn't check them in release builds. Piece 0
// without text is listed as "Picture 1".
QString FlowRun::name(int piece, int slide) const {
    QString text = deck_.slides.at(slide).pieces.at(piece).text;
    text.replace(u'\n', u' ');
    if (text.isEmpty()) {
        return u"Picture %1"_s.arg(piece + 1);
    }
    if (Graphemes::count(text) <= longestName) {
        return text;
    }
    return Graphemes::left(text, longestName - 1) + u'…';
}

// Showing and playing ----------------------------------------------------------

void FlowRun::go(int line) {
    if (!valid(line)) {
        return;
    }
    const Beat& beat = beats_[line];
    QSet<int> seen;
    for (int earlier = 0; earlier < line; ++earlier) {
        if (beats_[earlier].slide == beat.slide) {
            for (const int piece : beats_[earlier].show) {
                seen.insert(piece);
            }
        }
    }
    setAt(line);
    setSaid(0);
    preview_->go(beat.slide, seen, beat, beat.enter);
}

void FlowRun::play(std::optional<int> from) {
    pause();
    setNote(std::nullopt);
    setPlaying(true);
    const int last = int(beats_.size()) - 1;
    playLine(from.value_or(at_ >= last ? 0 : at_));
}

void FlowRun::playLine(int line) {
    job_.cancel();
    // Reached by running past the last line, which is how a play ends; at_ stays on that last
    // line.
    if (!valid(line)) {
        setPlaying(false);
        setSaid(0);
        return;
    }
    go(line);
    playingLine_ = line;
    lineStart_ = flowRunUptime();
    job_ = platform::Clock::shared().every(previewStep, this, [this] { previewTick(); });
}

void FlowRun::previewTick() {
    // Worked out anew at each tick, so words edited during the play change the line's length at
    // once. Progress comes from the clock, not from counting ticks: 2.5 seconds into a 10 second
    // line gives 0.25.
    const double n = seconds(beats_.value(playingLine_));
    const double elapsed = std::chrono::duration<double>(flowRunUptime() - lineStart_).count();
    if (elapsed < n) {
        setSaid(std::min(elapsed / n, 1.0));
        return;
    }
    // No pause between lines, nor between slides.
    playLine(playingLine_ + 1);
}

void FlowRun::pause() {
    job_.cancel();
    setPlaying(false);
    setSaid(0);
    if (aloud_) {
        aloud_->stop();
        release();
    }
}

void FlowRun::step(int delta) {
    // Needs at least one line, since std::clamp wants its upper bound no lower than 0.
    const int target = std::clamp(at_ + delta, 0, int(beats_.size()) - 1);
    from_ = target;
    // During a rehearsal only the reader is moved; the preview follows when report() names a line.
    if (aloud_) {
        aloud_->go(target);
        return;
    }
    pause();
    go(target);
}

// The rehearsal ------------------------------------------------------------------

void FlowRun::read(Aloud::Sound sound) {
    pause();
    keep();
    setNote(std::nullopt);
    if (show_.prompter().active()) {
        setNote(callRunsSentence);
        return;
    }
    // The task is dropped on purpose: a QCoro coroutine runs at once up to its first wait and then
    // finishes without its task object.
    starting(std::move(sound));
}

QString FlowRun::language() const {
    const Prompter& prompter = show_.prompter();
    return PrompterLanguage::of(Flow{beats_}.script(), prompter.pair()).value_or(prompter.mine());
}

QCoro::Task<> FlowRun::starting(Aloud::Sound sound) {
    // The run may be destroyed during the wait below, so self is tested before a member is touched
    // again.
    const QPointer<FlowRun> self(this);
    if (!sound) {
        // Nothing on this desktop asks for the microphone: a new look tells
        // whether one is there now, and the sound settings open when none is.
        if (permissions_.state(Permission::microphone) != Permission::State::allowed) {
            // Read before the request, which may change the state.
            const bool looked = permissions_.state(Permission::microphone) == Permission::State::notAsked;
            co_await permissions_.request(Permission::microphone);
            if (!self) {
                co_return;
            }
            if (permissions_.state(Permission::microphone) != Permission::State::allowed) {
                if (looked) {
                    permissions_.openSettings(Permission::microphone);
                }
                setNote(Aloud::noMicrophoneSentence);
                co_return;
            }
        }
        // The reader hears on this computer only.
        if (const QString problem = PrompterLanguage::onDeviceProblem(language()); !problem.isEmpty()) {
            setNote(problem.section(u". "_s, 0, 0) + u'.');
            co_return;
        }
    }
    // A play or another rehearsal may have begun during the wait; a second reader would take the
    // place of the first in aloud_.
    if (aloud_ || playing_) {
        co_return;
    }
    auto* reader = new Aloud(
        Flow{beats_}, language(),
        [self](std::optional<int> line) {
            if (self) {
                self->report(line);
            }
        },
        this);
    if (preparing) {
        preparing(*reader);
    }
    // A rehearsal never starts on the last line of several: with 5 lines, from_ 3 is kept and 4
    // becomes 0.
    const int first = from_ >= 0 && from_ <= beats_.size() - 2 ? from_ : 0;
    go(first);
    // Set before start(), because finished() ignores an end reported while aloud_ is null.
    aloud_ = reader;
    emit aloudChanged();
    if (const std::optional<QString> failure = reader->start(first, std::move(sound))) {
        release();
        setNote(failure);
    }
}

void FlowRun::report(std::optional<int> line) {
    if (!line) {
        finished();
        return;
    }
    from_ = *line;
    if (*line != at_ || *line == 0) {
        go(*line);
    }
}

void FlowRun::finished() {
    if (!aloud_) {
        return;
    }
    const int s = aloud_->seconds();
    // The seconds are padded to two digits: 125 gives "2:05".
    setNote(u"That took you %1:%2. Change what felt wrong and read it again."_s.arg(s / 60).arg(s % 60, 2, 10,
                                                                                                QChar(u'0')));
    release();
    from_ = 0;
}

void FlowRun::release() {
    if (!aloud_) {
        return;
    }
    // The reader may be the caller: it goes once its call has returned.
    aloud_->deleteLater();
    // Cleared before the signal, so that its receivers already find no reader.
    aloud_ = nullptr;
    emit aloudChanged();
}

// Edits ------------------------------------------------------------------------

void FlowRun::bring(int piece, std::optional<int> line, int slide) {
    QList<Beat> beats = beats_;
    // Taking the piece out everywhere on the slide before appending it keeps it in one line at
    // most. The caller has to pass a line of that same slide.
    for (Beat& beat : beats) {
        if (beat.slide == slide) {
            beat.show.removeAll(piece);
            beat.show = pieces(beat.show);
        }
    }
    if (line && valid(*line)) {
        beats[*line].show.append(piece);
    }
    setBeats(beats);
    redraw(line && valid(*line) ? *line : at_);
}

void FlowRun::add(int after) {
    if (!valid(after)) {
        return;
    }
    QList<Beat> beats = beats_;
    Beat empty;
    empty.slide = beats_[after].slide;
    beats.insert(after + 1, empty);
    setBeats(beats);
    redraw(after + 1);
}

void FlowRun::remove(int line) {
    if (!Flow{beats_}.removable(line)) {
        return;
    }
    const int slide = beats_[line].slide;
    QList<Beat> beats = beats_;
    const Beat removed = beats.takeAt(line);
    // The nearest line of the same slide after it, else before it: a slide
    // that comes back later in the talk keeps its pieces to itself.
    int receiving = -1;
    // After takeAt() the index line already names the line that followed the removed one.
    for (int after = line; after < beats.size() && receiving < 0; ++after) {
        if (beats[after].slide == slide) {
            receiving = after;
        }
    }
    for (int before = line - 1; before >= 0 && receiving < 0; --before) {
        if (beats[before].slide == slide) {
            receiving = before;
        }
    }
    // Relies on removable() having refused a slide's only line; otherwise receiving would still be
    // -1.
    Beat& taker = beats[receiving];
    taker.show = pieces(removed.show + taker.show);
    // The removed line opened its slide, so the taker now does. An opening line carries no big, as
    // in FlowWriter::beats().
    if (removed.enter) {
        taker.enter = removed.enter;
        taker.big.reset();
    }
    setBeats(beats);
    redraw(receiving);
}

void FlowRun::redraw(int line) {
    // Line numbers may have shifted, so a running play or reader can't go on.
    pause();
    if (doc_) {
        preview_->load(deck_, Flow{beats_});
    }
    go(std::min(line, int(beats_.size()) - 1));
    changed();
}

// Saving -----------------------------------------------------------------------

void FlowRun::changed() {
    // Each edit restarts the delay: edits at 0 and 300 ms are saved once, at 800 ms.
    saving_.cancel();
    saving_ = platform::Clock::shared().after(saveAfter, this, [this] { keep(); });
}

void FlowRun::keep() {
    saving_.cancel();
    QList<Beat> kept;
    for (const Beat& beat : beats_) {
        if (!beat.say.trimmed().isEmpty()) {
            kept.append(beat);
        }
    }
    // Empty lines stay in the working copy only. If no line has words, or nothing differs from the
    // talk, nothing is handed over.
    if (kept.isEmpty() || (show_.flow() && show_.flow()->beats == kept)) {
        return;
    }
    show_.edited(Flow{kept});
}

// Properties -------------------------------------------------------------------

void FlowRun::setAt(int at) {
    if (at != at_) {
        at_ = at;
        emit atChanged();
    }
}

void FlowRun::setPlaying(bool playing) {
    if (playing != playing_) {
        playing_ = playing;
        emit playingChanged();
    }
}

void FlowRun::setSaid(double said) {
    if (said != said_) {
        said_ = said;
        emit saidChanged();
    }
}

void FlowRun::setNote(std::optional<QString> note) {
    if (note != note_) {
        note_ = std::move(note);
        emit noteChanged();
    }
}
