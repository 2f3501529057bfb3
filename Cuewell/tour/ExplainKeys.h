#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The key caps the explain picture presses: the explain shortcut's title
// ("Ctrl+Alt+E") cut at each "+" into its keys ("Ctrl", "Alt", "E"); the
// single key "Explain" when the shortcut is off or has no combination; one
// key holding the whole title when it names no modifier. A "+" that is the
// key itself ("Ctrl++") stays the last key.
QStringList explainKeys(const std::optional<QString>& title);
