/*
 * Finds or builds a virtual microphone on the sound server out of two modules: a null sink, and a
 * source remapped from that sink's monitor. Lookups and changes are asynchronous libpulse requests
 * made under the connection's lock, with callbacks that signal the mainloop when an answer
 * arrives. Nothing is remembered between calls: the server is asked by name each time, so the
 * fixed names are what ties a later call to an existing device.
 */
#include "Platform/audio/VirtualMicrophone.h"

#include <pulse/pulseaudio.h>

namespace platform {

namespace {

struct Lookup {
    pa_threaded_mainloop* mainloop = nullptr;
    bool found = false;
    std::uint32_t index = PA_INVALID_INDEX;
    QString description;
};

// Serves both sinks and sources, whose info structs share the fields used here. An entry arrives
// with eol at 0; the closing call, or an error, leaves the lookup as it was, so an unknown name
// ends with found still false.
template <typename Info>
void remember(pa_context*, const Info* info, int eol, void* data) {
    auto* lookup = static_cast<Lookup*>(data);
    if (eol == 0 && info) {
        lookup->found = true;
        lookup->index = info->index;
        lookup->description = QString::fromUtf8(info->description ? info->description : info->name);
    }
    pa_threaded_mainloop_signal(lookup->mainloop, 0);
}

// The query's own type tells find which info struct it deals with, so findSource and findSink need
// not name it.
template <typename Info>
using InfoCallback = void (*)(pa_context*, const Info*, int, void*);

// Looks a device up by name with one of the server's by-name queries (for a
// sink or a source).
template <typename Info>
Lookup find(PulseConnection& connection, const QString& name,
            pa_operation* (*query)(pa_context*, const char*, InfoCallback<Info>, void*)) {
    Lookup lookup;
    lookup.mainloop = connection.mainloop();
    PulseConnection::Lock lock(connection);
    connection.finish(query(connection.context(), name.toUtf8().constData(), &remember<Info>, &lookup));
    return lookup;
}

Lookup findSource(PulseConnection& connection, const QString& name) {
    return find(connection, name, &pa_context_get_source_info_by_name);
}

Lookup findSink(PulseConnection& connection, const QString& name) {
    return find(connection, name, &pa_context_get_sink_info_by_name);
}

void setDefaultSource(PulseConnection& connection, const QString& name) {
    PulseConnection::Lock lock(connection);
    connection.finish(pa_context_set_default_source(
        connection.context(), name.toUtf8().constData(),
        [](pa_context*, int, void* mainloop) {
            pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(mainloop), 0);
        },
        connection.mainloop()));
}

}  // namespace

QString VirtualMicrophone::sinkName() {
    return QStringLiteral("tavro_voice_out");
}

QString VirtualMicrophone::sourceName() {
    return QStringLiteral("tavro_voice");
}

// Both halves must be there: a source whose sink is missing counts as no device. The index and
// description returned are the source's.
std::optional<VirtualMicrophone::Device> VirtualMicrophone::find(PulseConnection& connection) {
    if (!findSink(connection, sinkName()).found) {
        return std::nullopt;
    }
    const Lookup source = findSource(connection, sourceName());
    if (!source.found) {
        return std::nullopt;
    }
    return Device{source.index, source.description};
}

// Works in order, sink before source, because the source's master is the sink's monitor,
// tavro_voice_out.monitor. Each half is made only when missing, so a half-built device is
// completed and a whole one is left alone.
Result<VirtualMicrophone::Device> VirtualMicrophone::ensure(PulseConnection& connection) {
    if (!findSink(connection, sinkName()).found) {
        const auto sink = connection.loadModule(
            QStringLiteral("module-null-sink"),
            QStringLiteral("sink_name=%1 sink_properties='device.description=\"Tavro Voice output\"'").arg(sinkName()));
        // Another client may have made it meanwhile; only a missing sink fails.
        if (!sink.ok() && !findSink(connection, sinkName()).found) {
            return fail(sink.error().message);
        }
    }
    if (!findSource(connection, sourceName()).found) {
        // A server with no input chosen by the user may take a new source as
        // its default; the user's microphone must stay the default input.
        const auto before = connection.serverInfo();
        const auto source = connection.loadModule(
            QStringLiteral("module-remap-source"),
            QStringLiteral("master=%1.monitor source_name=%2 source_properties='device.description=\"Tavro Voice\"'")
                .arg(sinkName(), sourceName()));
        if (!source.ok() && !findSource(connection, sourceName()).found) {
            return fail(source.error().message);
        }
        const auto after = connection.serverInfo();
        // The earlier default is put back only when both readings succeeded, the default really
        // changed and there was a name to go back to.
        if (before.ok() && after.ok() && after.value().defaultSource != before.value().defaultSource &&
            !before.value().defaultSource.isEmpty()) {
            setDefaultSource(connection, before.value().defaultSource);
        }
    }
    // Looked up afresh, since the index and description come from the server and not from
    // loadModule's answer; this also confirms that both halves exist.
    if (auto device = find(connection)) {
        return *device;
    }
    return fail(QStringLiteral("The sound system did not keep the Tavro Voice microphone."));
}

// Compares names only, so it does not check that the device exists. When the server's info cannot
// be read the answer is false, the same as for another input.
bool VirtualMicrophone::isDefaultInput(PulseConnection& connection) {
    const auto info = connection.serverInfo();
    if (!info.ok()) {
        return false;
    }
    const QString input = info.value().defaultSource;
    return input == sourceName() || input == sinkName() + QStringLiteral(".monitor");
}

}  // namespace platform
