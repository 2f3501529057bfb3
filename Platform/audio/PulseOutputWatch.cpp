/*
 * Subscribes to the sound server's output events on a connection of its own and calls the listener
 * for those its Changes value lets through. start stores the function and that value together in
 * listener_, whose address outputEventHeard gets with each event. The watch therefore has to
 * outlive the callback, which the destructor removes under the connection's lock.
 */
#include "Platform/audio/PulseOutputWatch.h"

#include <pulse/pulseaudio.h>

namespace platform {
namespace {

void outputEventHeard(pa_context*, pa_subscription_event_type_t event, std::uint32_t, void* self) {
    const auto facility = event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const auto kind = event & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    // The server's facility changes when its defaults do; an output that
    // comes or goes may change the default too. A changed output (its
    // volume, its state) does not, unless its levels are watched.
    auto* listener = static_cast<PulseOutputWatch::Listener*>(self);
    // A volume change arrives as a sink event of kind CHANGE and passes only with
    // outputsAndLevels; a newly plugged output is of another kind and passes either way.
    const bool levels = listener->changes == PulseOutputWatch::Changes::outputsAndLevels;
    if (facility == PA_SUBSCRIPTION_EVENT_SERVER ||
        (facility == PA_SUBSCRIPTION_EVENT_SINK && (levels || kind != PA_SUBSCRIPTION_EVENT_CHANGE))) {
        if (listener->changed) {
            listener->changed();
        }
    }
}

}  // namespace

Result<std::unique_ptr<PulseOutputWatch>> PulseOutputWatch::start(std::function<void()> changed, Changes changes) {
    auto connection = PulseConnection::open(QStringLiteral("Tavro output watch"));
    if (!connection) {
        return connection.error();
    }
    std::unique_ptr<PulseOutputWatch> watch(new PulseOutputWatch);
    watch->connection_ = std::move(connection).value();
    watch->listener_ = {std::move(changed), changes};

    PulseConnection::Lock lock(*watch->connection_);
    pa_context* context = watch->connection_->context();
    // Set before the subscription is asked for, so the first event already finds its listener.
    pa_context_set_subscribe_callback(context, outputEventHeard, &watch->listener_);
    auto* operation = pa_context_subscribe(
        context, pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SERVER | PA_SUBSCRIPTION_MASK_SINK),
        [](pa_context*, int, void* mainloop) {
            pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(mainloop), 0);
        },
        watch->connection_->mainloop());
    if (!watch->connection_->finish(operation)) {
        // The callback still points into the watch, which is destroyed on this return.
        pa_context_set_subscribe_callback(context, nullptr, nullptr);
        return fail(QStringLiteral("The sound system does not tell when its outputs change: %1")
                        .arg(watch->connection_->lastError()));
    }
    return watch;
}

PulseOutputWatch::~PulseOutputWatch() {
    if (connection_) {
        // Waits out a callback that is running, since the event thread holds this lock meanwhile;
        // listener_ is destroyed after that.
        PulseConnection::Lock lock(*connection_);
        pa_context_set_subscribe_callback(connection_->context(), nullptr, nullptr);
    }
}

}  // namespace platform
