/*
 * Asks the sound server once for its sources and sorts their names into capture sources and output
 * monitors. A callback collects them in a local list, which is copied into the result only if the
 * request finished and the list came to its proper end; otherwise the state keeps its defaults,
 * with answers false.
 */
#include "Platform/audio/SoundServerProbe.h"

#include "Platform/audio/PulseConnection.h"

#include <pulse/pulseaudio.h>

namespace platform {
namespace {

struct SourceList {
    pa_threaded_mainloop* mainloop = nullptr;
    QStringList names;
    QStringList monitors;
    bool complete = false;
};

}  // namespace

SoundServerState SoundServerProbe::read(std::chrono::milliseconds timeout) {
    SoundServerState state;
    auto connection = PulseConnection::open(QStringLiteral("Tavro permissions"), timeout);
    if (!connection) {
        return state;
    }
    PulseConnection& server = **connection;
    SourceList list;
    list.mainloop = server.mainloop();
    PulseConnection::Lock lock(server);
    auto* operation = pa_context_get_source_info_list(
        server.context(),
        [](pa_context*, const pa_source_info* source, int last, void* data) {
            auto* list = static_cast<SourceList*>(data);
            // libpulse calls with last at 0 for each source, then once more with no source:
            // positive at the end of the list, negative on an error.
            if (last != 0) {
                list->complete = last > 0;
                pa_threaded_mainloop_signal(list->mainloop, 0);
                return;
            }
            if (!source || !source->name) {
                return;
            }
            (source->monitor_of_sink == PA_INVALID_INDEX ? list->names : list->monitors)
                .append(QString::fromUtf8(source->name));
        },
        &list);
    if (!server.finish(operation) || !list.complete) {
        return state;
    }
    state.answers = true;
    state.captureSources = list.names;
    state.monitors = list.monitors;
    return state;
}

}  // namespace platform
