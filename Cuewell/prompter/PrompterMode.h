#pragma once

#include <QObject>
#include <QString>

#include <optional>

// The closed sets of a call session, known to the meta-object system so
// QML and the property system see them by name.
namespace promptersets {
Q_NAMESPACE

// What a session is: a meeting, where the AI answers the other side's turns,
// or a script read aloud to a room.
enum class Mode {
    meeting,
    script
};
Q_ENUM_NS(Mode)

// The engine that hears a talk's reader: the recogniser on this computer,
// or ElevenLabs' in the cloud. The raw value is the word stored under
// "prompter.engine".
enum class Engine {
    apple,
    elevenlabs
};
Q_ENUM_NS(Engine)

// Where the reader's recognised words come from: the ear on this computer,
// or ElevenLabs' transcription in the cloud. The raw value is the source's
// name in the script follower, which keeps its place per source.
enum class Source {
    apple,
    scribe
};
Q_ENUM_NS(Source)

// The side of the panel cut away when it gives way to the pointer.
enum class Side {
    left,
    right
};
Q_ENUM_NS(Side)

// How the panel gets out of the pointer's way while a call runs (the raw
// value is the word stored under "prompter.giveWay"): turn see-through over
// the words, cut away the side the pointer comes from, move down to the
// bottom edge, or never.
enum class GiveWay {
    see,
    side,
    down,
    stay
};
Q_ENUM_NS(GiveWay)

// The value whose raw word equals the text exactly; nothing otherwise.
std::optional<Mode> modeFromRawValue(const QString& raw);
QString rawValue(Mode mode);
std::optional<Engine> engineFromRawValue(const QString& raw);
QString rawValue(Engine engine);
QString rawValue(Source source);

}  // namespace promptersets

using PrompterMode = promptersets::Mode;
using HearingEngine = promptersets::Engine;
using ReadingSource = promptersets::Source;
