/*
 * Translates the session's modes, engines and reading sources to their raw words, and modes and
 * engines back again. Each set has one table, and two shared templates search it in either
 * direction.
 */
#include "Cuewell/prompter/PrompterMode.h"

#include <array>
#include <utility>

namespace {

// A value missing from its table gets an empty word and cannot be read back, so each new value
// needs an entry here.
constexpr std::array<std::pair<PrompterMode, const char16_t*>, 2> modes{{
    {PrompterMode::meeting, u"meeting"},
    {PrompterMode::script, u"script"},
}};

constexpr std::array<std::pair<HearingEngine, const char16_t*>, 2> engines{{
    {HearingEngine::apple, u"apple"},
    {HearingEngine::elevenlabs, u"elevenlabs"},
}};

constexpr std::array<std::pair<ReadingSource, const char16_t*>, 2> sources{{
    {ReadingSource::apple, u"apple"},
    {ReadingSource::scribe, u"scribe"},
}};

// Compares exactly, so "Meeting" or an empty text finds nothing and the caller picks the default.
template <typename Value, std::size_t count>
std::optional<Value> find(const std::array<std::pair<Value, const char16_t*>, count>& table, const QString& raw) {
    for (const auto& [value, word] : table) {
        if (raw == QStringView(word)) {
            return value;
        }
    }
    return std::nullopt;
}

// The table's type fixes the value's type, so the "apple" of engines and that of sources cannot be
// mixed up.
template <typename Value, std::size_t count>
QString word(const std::array<std::pair<Value, const char16_t*>, count>& table, Value value) {
    for (const auto& [candidate, raw] : table) {
        if (candidate == value) {
            return QString::fromUtf16(raw);
        }
    }
    return {};
}

}  // namespace

std::optional<PrompterMode> promptersets::modeFromRawValue(const QString& raw) {
    return find(modes, raw);
}

QString promptersets::rawValue(PrompterMode mode) {
    return word(modes, mode);
}

std::optional<HearingEngine> promptersets::engineFromRawValue(const QString& raw) {
    return find(engines, raw);
}

QString promptersets::rawValue(HearingEngine engine) {
    return word(engines, engine);
}

// Sources are only written, never parsed.
QString promptersets::rawValue(ReadingSource source) {
    return word(sources, source);
}
