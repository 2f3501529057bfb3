#pragma once

#include "HelvaneKit/contracts/ContractError.h"
#include "HelvaneKit/contracts/WireEnum.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

#include <array>
#include <optional>

// One pointer or key input a remote party sends to a shared surface, under a
// lease, tied to the surface's geometry revision and the frame the sender
// saw, numbered in its own sequence. Positions are normalised to the
// surface, 0 to 1 on each axis. No field depends on the action. Decoded
// without checks; validate() tests the coordinates and the key's length.
struct RemoteInput {
    enum class Action {
        tap,
        pointerMove,
        pointerDown,
        pointerUp,
        scroll,
        key
    };

    QString leaseId;
    QString surfaceId;
    qint64 geometryRevision = 0;
    qint64 frameSeq = 0;
    qint64 seq = 0;
    Action action = Action::tap;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<QString> key;

    // The first broken rule as a "remote-input: " message.
    platform::Outcome<ContractError> validate() const;

    static platform::Result<RemoteInput> fromWire(const WireValue& wire);
    // A coordinate that is not a finite number has no JSON form: writing the
    // value then fails.
    WireValue toWire() const;

    bool operator==(const RemoteInput& other) const;
};

size_t qHash(const RemoteInput& input, size_t seed = 0);

template <>
struct WireNames<RemoteInput::Action> {
    static constexpr std::array<WireName<RemoteInput::Action>, 6> table{{
        {RemoteInput::Action::tap, u"tap"},
        {RemoteInput::Action::pointerMove, u"pointer_move"},
        {RemoteInput::Action::pointerDown, u"pointer_down"},
        {RemoteInput::Action::pointerUp, u"pointer_up"},
        {RemoteInput::Action::scroll, u"scroll"},
        {RemoteInput::Action::key, u"key"},
    }};
};
