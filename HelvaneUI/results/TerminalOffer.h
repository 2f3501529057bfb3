#pragma once

#include <QString>

#include <optional>

// Whether an AI turn may offer to open a terminal on its agent session.
// Both strings arrive over the relay and end up in a command line, so the
// adapter must be a known provider's raw value and the session a plain
// identifier: 1 to 128 letters, digits, ".", "_", ":" or "-".
namespace terminaloffer {

bool allows(const std::optional<QString>& adapter, const std::optional<QString>& session);

}  // namespace terminaloffer
