#pragma once

#include "Cuewell/prompter/views/PanelKinds.h"
#include "Cuewell/prompter/views/PrompterViewState.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

// The chips of the live strip's rows: the switches and one-shot actions of
// the controls row in meeting mode, the script controls otherwise, and the
// chips of the focus view's bottom bar.
struct ControlChip {
    QString title;
    QString symbol;
    bool on = false;
    PanelKinds::Press press = PanelKinds::Press::Instant;
    // The hover key the chip writes into the view's hint; empty for none.
    QString hintKey;
    std::optional<QString> keys;
    // The divider between the switches and the one-shot actions stands
    // before this chip.
    bool dividerBefore = false;

    bool operator==(const ControlChip&) const = default;
};

namespace controlchips {

// The controls row: Instant, Listen, Screen, Focus, then Look once (only
// while the screen is not followed) and Explain.
QList<ControlChip> meeting(const PrompterViewState& state);
// The script controls: Focus, and "They asked" while the room can be
// answered.
QList<ControlChip> script(const PrompterViewState& state);
// The focus view's bottom bar: Explain (only while an explanation shows),
// then Focus.
QList<ControlChip> focusBar(const PrompterViewState& state);

QVariantList toVariant(const QList<ControlChip>& chips);

// Records hovering: pointing at a control names it; leaving clears the
// hint only when it still names that control.
std::optional<QString> tell(const std::optional<QString>& hint, bool on, const QString& key);

}  // namespace controlchips
