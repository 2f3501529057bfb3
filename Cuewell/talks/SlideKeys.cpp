/*
 * Turns a position in a talk, a slide and the pieces that should be visible on it, into a number
 * of Next presses for the window picked at the start. start() or use() sets the deck and the
 * position; go() works out the presses from there, moves the position at once and hands the count
 * to press(), which spreads it over timers. The position is counted here, not read back from the
 * slide application.
 */
#include "Cuewell/talks/SlideKeys.h"

#include "Cuewell/talks/SlideDesktop.h"
#include "Platform/clock/Clock.h"
#include "Platform/log/AppLog.h"

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

SlideKeys::SlideKeys(SlideDesktop& desktop, QObject* parent) : QObject(parent), desktop_(desktop) {}

int SlideKeys::builds(int slide) const {
    if (!deck_ || slide < 0 || slide >= deck_->slides.size()) {
        return 0;
    }
    return static_cast<int>(deck_->slides.at(slide).builds.size());
}

void SlideKeys::use(const Deck& deck) {
    deck_ = deck;
    slide_ = 0;
    left_ = builds(0);
}

void SlideKeys::start(const Deck& deck) {
    use(deck);
    const auto active = desktop_.activeWindow();
    QString name;
    if (active) {
        name = desktop_.appName(*active);
    }
    target_ = active && !desktop_.ours(*active) ? active : std::nullopt;
    AppLog::info(u"slides: next goes to "_s + (name.isEmpty() ? u"no app"_s : name) + u", "_s +
                 (desktop_.allowed() ? u"allowed"_s : u"not allowed yet"_s));
}

void SlideKeys::go(int slide, const QSet<int>& pieces) {
    if (!deck_ || slide < slide_) {
        return;
    }
    int count = 0;
    if (slide > slide_) {
        // Runs out the builds left on this slide, plus one press to leave it. With left_ 2 on
        // slide 0, 3 builds on slide 1 and slide 2 as the goal, the count is 3 + 4 = 7.
        count = left_ + 1;
        for (int between = slide_ + 1; between < slide; ++between) {
            count += builds(between) + 1;
        }
        slide_ = slide;
        left_ = builds(slide);
    }
    if (slide < deck_->slides.size()) {
        const QList<QList<int>> steps = deck_->slides.at(slide).steps();
        const auto total = static_cast<int>(steps.size());
        const int done = total - left_;
        // Searching from the last step lets the first match cover the earlier ones. With 4 steps,
        // left_ 3 and a wanted piece in step 3, done is 1, so 2 presses are added and left_
        // becomes 1.
        for (int step = total; step >= 1; --step) {
            const QList<int>& revealed = steps.at(step - 1);
            const bool wanted =
                std::any_of(revealed.begin(), revealed.end(), [&](int piece) { return pieces.contains(piece); });
            if (!wanted) {
                continue;
            }
            if (done < step) {
                count += step - done;
                left_ = total - step;
            }
            break;
        }
    }
    press(count);
}

void SlideKeys::press(int count) {
    if (count > 0 && pressed) {
        pressed(count);
    }
    if (!target_ || count <= 0 || !desktop_.allowed()) {
        return;
    }
    const quint32 window = *target_;
    // One line per batch when presses find the slides' window no longer
    // active.
    auto dropped = std::make_shared<int>(0);
    for (int k = 0; k < count; ++k) {
        const bool last = k == count - 1;
        platform::Clock::shared().after(pressSpacing * k, this, [this, window, dropped, last] {
            // Checked when each press falls due, as the focus can change within a batch.
            if (desktop_.activeWindow() == window) {
                desktop_.pressNext();
            } else {
                ++*dropped;
            }
            if (last && *dropped > 0) {
                AppLog::info(
                    u"slides: %1 of the presses dropped, the slides' window is no longer active"_s.arg(*dropped));
            }
        });
    }
}
