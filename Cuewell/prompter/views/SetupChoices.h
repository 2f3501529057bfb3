#pragma once

#include "Cuewell/ai/PrompterModel.h"
#include "Cuewell/prompter/views/SetupCardState.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The choices of the setup card: the column at the right of the tidy form,
// the options panel, the On/Off chips, the model chip and the button that
// opens and closes the options.
namespace setupchoices {

// The width of every On/Off chip.
constexpr double onOffWidth = 62;

// The model after `current` in the offered list, wrapping from the last to
// the first; a model missing from the list gives the first; nothing on an
// empty list.
std::optional<PrompterModel> nextModel(const QList<PrompterModel>& list, PrompterModel current);

// A chip: its title, symbol and whether it is lit.
QVariantMap chip(const QString& title, const QString& symbol, bool on);
// The On/Off chip of a Boolean choice.
QVariantMap onOff(const QString& symbol, bool on);

// The choices column: the meeting rows or the script rows.
QVariantMap column(const SetupCardState& state);
// The options panel's rows.
QVariantMap options(const SetupCardState& state);
// The model chip's label.
QVariantMap modelChip(const SetupCardState& state);
// The last button of the meeting column: "More settings", or "Back to the
// brief" while the options or the talk editor are open.
QVariantMap moreSettings(const SetupCardState& state);

}  // namespace setupchoices
