/*
 * Changes the prompter's spot, waits for the animation and photographs the window, over and over,
 * until five moments are covered. The prompter is the state shared by all steps: `run` and `glide`
 * move its water, and the view model in the window is built on it. `prepare` belongs before `run`,
 * which reads the focus, the active state and the strip's height once, to size window and page.
 */
#include "Cuewell/harness/views/SeeThroughFilm.h"

#include "Cuewell/harness/PanelReadout.h"
#include "Cuewell/harness/views/HarnessWindow.h"
#include "Cuewell/harness/views/SeeThroughPage.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/PrompterViewModel.h"
#include "Platform/clock/Clock.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The pauses between the pictures: the strip settles, the spot grows in,
// the glide's spot comes to rest, the spot melts away.
constexpr platform::Milliseconds settles{1500};
constexpr platform::Milliseconds growsIn{700};
constexpr platform::Milliseconds rests{800};
constexpr platform::Milliseconds meltsAway{800};
constexpr platform::Milliseconds glideTime{500};

}  // namespace

// Both must hold for the narrow strip: focus on an inactive prompter still gives 820.
double SeeThroughFilm::width(bool focus, bool active) {
    return focus && active ? focusWidth : fullWidth;
}

// A share of 0.5 gives (360, 77), and 1 gives (520, 92).
QPointF SeeThroughFilm::glidePoint(double t) {
    return glideStart + glideWay * t;
}

void SeeThroughFilm::prepare(Prompter& prompter) {
    // The user's own settings, the read-along focus among them.
    prompter.restore();
    // The line's id is needed twice: the prompter gets the line first and is then told to stage it
    // by that id.
    const PrompterLine line = PanelReadout::sampleLine();
    prompter.setLines({line});
    prompter.setStage(line.id);
    prompter.setPlacement(PrompterPlacement::notch);
    prompter.setTop(38);
    prompter.setNotchWidth(209);
    prompter.setShown(true);
    prompter.setActive(true);
}

// Steps by the time gone and not by a count, so a slow event loop makes fewer, larger steps in the
// same half second. If the prompter goes away, it returns without calling `passing`.
QCoro::Task<> SeeThroughFilm::glide(Prompter& prompter, std::function<void()> passing) {
    const QPointer<Prompter> alive(&prompter);
    platform::Clock& clock = platform::Clock::shared();
    const std::chrono::nanoseconds start = clock.uptime();
    bool passed = false;
    for (;;) {
        const std::chrono::nanoseconds gone = clock.uptime() - start;
        if (!alive) {
            co_return;
        }
        if (gone >= glideTime) {
            // A loop held up past the mark still takes its picture, of the
            // spot where the glide left it.
            if (!passed) {
                passing();
            }
            co_return;
        }
        // Doubling the seconds turns them into a share of the 500 ms glide: 0.3 s gives 0.6. The
        // factor has to change along with `glideTime`.
        const double t = 2 * std::chrono::duration<double>(gone).count();
        prompter.setWater(glidePoint(t));
        if (!passed && t > glideShotAt) {
            passed = true;
            passing();
        }
        // Only lets the event loop draw and deliver what waits.
        co_await clock.sleep(0ms);
    }
}

QCoro::Task<> SeeThroughFilm::run(Prompter& prompter, QString folder, std::function<void(int)> end) {
    const QPointer<Prompter> alive(&prompter);
    const double wide = width(prompter.focus(), prompter.active());
    const double strip = prompter.strip();
    HarnessWindow window(QRect(origin, QSize(int(wide), int(strip + pageBelow))));
    SeeThroughPage page(wide, strip);
    PrompterViewModel view(prompter);
    window.host(QUrl(u"qrc:/qt/qml/Cuewell/harness/views/SeeThroughFilmView.qml"_s),
                {{u"page"_s, QVariant::fromValue(&page)}, {u"prompter"_s, QVariant::fromValue(&view)}});
    window.present();
    platform::Clock& clock = platform::Clock::shared();
    // Captures by reference, which holds because it is used only inside this coroutine's own
    // frame.
    const auto shot = [&](const char* name) {
        window.photograph(HarnessWindow::picturePath(folder, QString::fromLatin1(name)));
    };

    co_await clock.sleep(settles);
    shot("0");
    // Each change to the prompter asks again whether it still exists, as every wait may outlast
    // it; the waits, the other pictures and `end` go on regardless.
    if (alive) {
        prompter.waterForTest(glideStart);
    }
    co_await clock.sleep(growsIn);
    shot("1");
    if (alive) {
        co_await glide(prompter, [&] { shot("2"); });
    }
    co_await clock.sleep(rests);
    shot("3");
    if (alive) {
        prompter.setWater(std::nullopt);
    }
    co_await clock.sleep(meltsAway);
    shot("4");
    end(0);
}
