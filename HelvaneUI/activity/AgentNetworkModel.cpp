/*
 * Places the people, helpers, wires and dots of the stored network for the current width and hands
 * them to QML as maps and strings. setNetwork and setWidth run layout(), which rebuilds nodes and
 * wires and ends in redrawDots(); setMoving and advanceTo change the phase and go straight to
 * redrawDots(). The sender, kind, message and spoken texts are derived from network_ when read,
 * while the last talk time is fixed when the network is set.
 */
#include "HelvaneUI/activity/AgentNetworkModel.h"

#include "HelvaneUI/activity/MiniOrbTimeline.h"
#include "HelvaneUI/activity/NetworkDiagram.h"
#include "HelvaneUI/activity/NetworkTexts.h"
#include "Platform/clock/Clock.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString providerOf(const std::optional<ProviderKind>& provider) {
    return provider ? provider->rawValue() : QString();
}

}  // namespace

AgentNetworkModel::AgentNetworkModel(QObject* parent) : QObject(parent) {
    layout();
}

void AgentNetworkModel::setNetwork(AgentNetwork network) {
    network_ = std::move(network);
    // The wires and dots take pairs_ together with network_, so the pairs must be derived again
    // before layout() runs.
    pairs_ = network_.pairs();
    lastTalkTime_ = networktexts::lastTalkTime(network_, platform::Clock::shared().now());
    emit textsChanged();
    layout();
}

void AgentNetworkModel::setWidth(double width) {
    if (width == width_) {
        return;
    }
    width_ = width;
    layout();
}

void AgentNetworkModel::setMoving(bool moving) {
    if (moving == moving_) {
        return;
    }
    moving_ = moving;
    // The phase counts seconds on the timeline, so starting from its current second keeps the
    // first advanceTo from making the dots jump.
    phase_ = moving ? MiniOrbTimeline::secondsNow() : 0;
    emit movingChanged();
    redrawDots();
}

double AgentNetworkModel::areaHeight() const {
    return networkdiagram::areaHeight(network_);
}

QString AgentNetworkModel::senderLabel() const {
    return networktexts::senderLabel(network_);
}

// Empty when there is no latest link, as message() is too.
QString AgentNetworkModel::kind() const {
    const std::optional<AgentNetwork::Link> latest = network_.latestLink();
    return latest ? latest->kind : QString();
}

QString AgentNetworkModel::message() const {
    const std::optional<AgentNetwork::Link> latest = network_.latestLink();
    return latest ? latest->text : QString();
}

QString AgentNetworkModel::accessibleLabel() const {
    return networktexts::spokenSentence(network_);
}

void AgentNetworkModel::advanceTo(double phase) {
    // A tick that arrives after moving was turned off would otherwise push the dots away from
    // phase 0.
    if (!moving_) {
        return;
    }
    phase_ = phase;
    redrawDots();
}

void AgentNetworkModel::layout() {
    const int count = int(network_.people.size());
    people_.clear();
    for (int index = 0; index < count; ++index) {
        const AgentNetwork::Person& person = network_.people[index];
        people_.append(QVariantMap{{u"id"_s, person.id},
                                   {u"x"_s, networkdiagram::columnX(index, count, width_)},
                                   {u"initial"_s, networktexts::initial(person)},
                                   {u"name"_s, networktexts::personName(person)},
                                   {u"isMe"_s, person.isMe},
                                   {u"provider"_s, providerOf(person.provider)},
                                   {u"caption"_s, networktexts::aiCaption(person)}});
    }
    helpers_.clear();
    // Helpers are placed around the user's own column, so the list stays empty when me() finds
    // nobody. The spacing uses the number shown, not the number in the network.
    if (const std::optional<int> me = network_.me()) {
        const double meX = networkdiagram::columnX(*me, count, width_);
        const int shown = networkdiagram::shownHelpers(network_);
        for (int index = 0; index < shown; ++index) {
            const AgentNetwork::Helper& helper = network_.helpers[index];
            helpers_.append(QVariantMap{{u"id"_s, helper.id},
                                        {u"x"_s, networkdiagram::helperX(index, shown, meX, width_)},
                                        {u"provider"_s, providerOf(helper.provider)},
                                        {u"task"_s, helper.task}});
        }
    }
    const networkdiagram::Wires wires = networkdiagram::wires(network_, pairs_, width_);
    plainWires_ = wires.plain;
    dashedWires_ = wires.dashed;
    emit layoutChanged();
    redrawDots();
}

void AgentNetworkModel::redrawDots() {
    // One reading of the clock serves both calls below, so the dots drawn and the answer to
    // whether any moves rest on the same moment.
    const QDateTime now = platform::Clock::shared().now();
    QVariantList dots;
    for (const networkdiagram::Dot& dot : networkdiagram::dots(network_, pairs_, width_, phase_, now)) {
        dots.append(QVariantMap{{u"x"_s, dot.centre.x()},
                                {u"y"_s, dot.centre.y()},
                                {u"diameter"_s, dot.diameter},
                                {u"colour"_s, dot.colour}});
    }
    if (dots != dots_) {
        dots_ = std::move(dots);
        emit dotsChanged();
    }
    // Asked again on every redraw because passing time alone can end the recent talk. A new
    // network comes back here through layout() and can turn it on again.
    const bool animates = moving_ && networkdiagram::anyDotMoves(network_, pairs_, now);
    if (animates != animates_) {
        animates_ = animates;
        emit animatesChanged();
    }
}
