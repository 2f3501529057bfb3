#include "Cuewell/harness/GiveWayWalk.h"

#include "Cuewell/harness/PanelReadout.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/defaults/Defaults.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString giveWayKey = u"prompter.giveWay"_s;

// Puts the pointer there: the test pointer, or the real one as a mouse
// moves it.
void pointAt(Prompter& prompter, QPointF point, const GiveWayWalk::Mover& mover, double primaryHeight) {
    const QPointF onScreen = GiveWayWalk::downward(point, primaryHeight);
    if (mover) {
        mover(onScreen);
    } else {
        prompter.pointerForTest = onScreen;
    }
}

// Puts the pointer there, waits, and tells the panel's reaction.
QCoro::Task<QString> at(Prompter& prompter, QPointF point, platform::Milliseconds wait, GiveWayWalk::Mover mover,
                        double primaryHeight) {
    pointAt(prompter, point, mover, primaryHeight);
    co_await platform::Clock::shared().sleep(wait);
    co_return GiveWayWalk::reaction(prompter);
}

}  // namespace

QList<GiveWayWalk::Probe> GiveWayWalk::probes(const QRectF& frame) {
    return {{u"on the words"_s, {frame.left() + 200, frame.center().y()}, 700ms},
            {u"top of the screen"_s, {frame.left() + 150, frame.bottom() - 4}, 700ms},
            {u"on the tabs"_s, {frame.left() + 150, frame.bottom() - 60}, 1000ms},
            {u"gone"_s, {frame.center().x(), 400}, 1600ms}};
}

QString GiveWayWalk::reaction(const Prompter& prompter) {
    if (prompter.docked()) {
        return u"at the bottom"_s;
    }
    if (prompter.open()) {
        return *prompter.open() == promptersets::Side::left ? u"open left"_s : u"open right"_s;
    }
    if (prompter.water()) {
        return u"see-through"_s;
    }
    return u"in place"_s;
}

QRectF GiveWayWalk::upward(const QRectF& frame, double primaryHeight) {
    // In y-up terms a QRectF's "bottom" is its upper edge: top() + height().
    return {frame.left(), primaryHeight - frame.bottom(), frame.width(), frame.height()};
}

QPointF GiveWayWalk::downward(const QPointF& point, double primaryHeight) {
    return {point.x(), primaryHeight - point.y()};
}

void GiveWayWalk::prepare(Prompter& prompter, const Mover& mover, double primaryHeight) {
    const PrompterLine line = PanelReadout::sampleLine();
    prompter.setLines({line});
    prompter.setStage(line.id);
    pointAt(prompter, {0, 0}, mover, primaryHeight);
    prompter.show();
    prompter.behindForTest();
    prompter.setActive(true);
    prompter.positionPanel(false);
}

QCoro::Task<> GiveWayWalk::run(Prompter& prompter, platform::Defaults& defaults, Mover mover, double primaryHeight,
                               std::function<void(const QString&)> say, std::function<void(int)> exit) {
    const QPointer<Prompter> alive(&prompter);
    (void)co_await at(prompter, {0, 0}, 1200ms, mover, primaryHeight);
    if (!alive) {
        co_return;
    }
    const QRectF frame = prompter.panel() ? upward(prompter.panel()->frame(), primaryHeight) : QRectF();
    const QList<Probe> places = probes(frame);
    const QStringList ways{u"see"_s, u"side"_s, u"down"_s, u"stay"_s};
    for (const QString& way : ways) {
        defaults.set(giveWayKey, way);
        QStringList heard;
        for (const Probe& probe : places) {
            const QString reacted = co_await at(prompter, probe.at, probe.wait, mover, primaryHeight);
            if (!alive) {
                co_return;
            }
            heard.append(probe.label + u' ' + reacted);
        }
        say(way + u": "_s + heard.join(u" | "_s));
    }
    // The pointer goes back to rest before the walk ends, as it did before
    // the first way, so the last way's panel is still on screen for a
    // watcher of the lines to see, as each earlier way's was.
    (void)co_await at(prompter, {0, 0}, 1200ms, mover, primaryHeight);
    if (!alive) {
        co_return;
    }
    defaults.remove(giveWayKey);
    exit(0);
}
