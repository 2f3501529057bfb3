/*
 * Maps states to their words and back through one shared table, so both directions agree.
 */
#include "HelvaneKit/canvas/CanvasState.h"

#include <QHash>

#include <array>
#include <utility>

namespace {

// A new state needs a row here and a larger array size; without the row its word is not recognised
// and rawValue() gives an empty text.
const std::array<std::pair<CanvasState, QStringView>, 6>& words() {
    static const std::array<std::pair<CanvasState, QStringView>, 6> table{{
        {CanvasState::ok, u"ok"},
        {CanvasState::working, u"working"},
        {CanvasState::waiting, u"waiting"},
        {CanvasState::failed, u"failed"},
        {CanvasState::attention, u"attention"},
        {CanvasState::done, u"done"},
    }};
    return table;
}

}  // namespace

std::optional<CanvasState> CanvasStates::fromRawValue(QStringView word) {
    for (const auto& [state, text] : words()) {
        if (text == word) {
            return state;
        }
    }
    return std::nullopt;
}

QString CanvasStates::rawValue(CanvasState state) {
    for (const auto& [candidate, text] : words()) {
        if (candidate == state) {
            return text.toString();
        }
    }
    return {};
}

// Hashes the word through Qt's string overload; the words differ, so each state has its own hash
// input.
size_t qHash(CanvasState state, size_t seed) {
    return qHash(CanvasStates::rawValue(state), seed);
}
