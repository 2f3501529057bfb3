/*
 * Subscribes to the sound server's events on a connection opened just for that, and passes on
 * those that can mean another default input. start opens the connection, hands inputEventHeard the
 * address of the watch's changed_ and subscribes; from then on the event thread calls that
 * function directly. The destructor takes the callback away under the connection's lock.
 */
#include "Platform/audio/PulseInputWatch.h"

#include <pulse/pulseaudio.h>

namespace platform {
namespace {

void inputEventHeard(pa_context*, pa_subscription_event_type_t event, std::uint32_t, void* self) {
    const auto facility = event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const auto kind = event & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    // The server's facility changes when its defaults do; an input that
    // comes or goes may change the default too. A changed input (its
    // volume, its state) does not.
    if (facility == PA_SUBSCRIPTION_EVENT_SERVER ||
        (facility == PA_SUBSCRIPTION_EVENT_SOURCE && kind != PA_SUBSCRIPTION_EVENT_CHANGE)) {
        auto* changed = static_cast<std::function<void()>*>(self);
        // An empty function would throw when called, and the exception would go up through the
        // library's C code.
        if (*changed) {
            (*changed)();
        }
    }
}

}  // namespace

Result<std::unique_ptr<PulseInputWatch>> PulseInputWatch::start(std::function<void()> changed) {
    auto connection = PulseConnection::open(QStringLiteral("Tavro input watch"));
    if (!connection) {
        return connection.error();
    }
    std::unique_ptr<PulseInputWatch> watch(new PulseInputWatch);
    watch->connection_ = std::move(connection).value();
    watch->changed_ = std::move(changed);

    // Made after watch, so a failed start lets go of the lock before the watch and its hold on the
    // connection are destroyed.
    PulseConnection::Lock lock(*watch->connection_);
    pa_context* context = watch->connection_->context();
    pa_context_set_subscribe_callback(context, inputEventHeard, &watch->changed_);
    auto* operation = pa_context_subscribe(
        context, pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SERVER | PA_SUBSCRIPTION_MASK_SOURCE),
        [](pa_context*, int, void* mainloop) {
            pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(mainloop), 0);
        },
        watch->connection_->mainloop());
    if (!watch->connection_->finish(operation)) {
        pa_context_set_subscribe_callback(context, nullptr, nullptr);
        return fail(QStringLiteral("The sound system does not tell when its inputs change: %1")
                        .arg(watch->connection_->lastError()));
    }
    return watch;
}

PulseInputWatch::~PulseInputWatch() {
    if (connection_) {
        // The event thread holds this lock while it runs callbacks, so a call under way ends
        // first, and changed_ is destroyed only once nothing points to it.
        PulseConnection::Lock lock(*connection_);
        pa_context_set_subscribe_callback(connection_->context(), nullptr, nullptr);
    }
}

}  // namespace platform
