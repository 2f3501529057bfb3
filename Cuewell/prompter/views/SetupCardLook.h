#pragma once

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/views/SetupCardState.h"
#include "Cuewell/prompter/views/SetupKinds.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The setup card's frame: the header row, which pane fills the text area of
// the tidy and the full form, the editors with their placeholders, the cards
// around them, the clock button of earlier briefs and their list.
namespace setupcard {

// What fills the left column of the tidy form: the script card in script
// mode; otherwise the options panel, the talk editor, the list of earlier
// briefs and the brief card, in this order of precedence.
SetupKinds::Pane pane(const SetupCardState& state);
// What fills the editor area of the full form: the talk editor before the
// list of earlier briefs before the brief editor (never the options).
SetupKinds::Pane fullPane(const SetupCardState& state);
// The script editor sits in a card with a rule and the file line: on a host
// with talks, while answers in talks are on or a deck is loaded.
bool scriptCard(const SetupCardState& state);
// The clock button of earlier briefs, before the still-picture check of the
// view: there are earlier briefs, and in the tidy form neither the talk
// editor nor the options panel is open (in the full form, no talk editor).
bool showsEarlier(const SetupCardState& state, bool tidyForm);
// The host's work row shows while no options or talk editor is open.
bool showsWorkRow(const SetupCardState& state);
// The sign-in button's title: in meeting mode while a provider needs it.
std::optional<QString> signInTitle(const SetupCardState& state);
// An earlier brief as its row shows it: one line, line feeds as spaces.
QString briefLabel(const QString& brief);

// A host's view for a loader: whether it shows, its source and model.
QVariantMap hostView(const std::optional<PrompterHost::View>& view);

// The header shared by both forms (status, sign-in, Start) and the mode
// switch of each.
QVariantMap header(const SetupCardState& state);
// The tidy form's left column.
QVariantMap tidy(const SetupCardState& state);
// The full form's rows.
QVariantMap full(const SetupCardState& state);
// The list of earlier briefs under "New brief".
QVariantMap briefList(const SetupCardState& state);

}  // namespace setupcard
