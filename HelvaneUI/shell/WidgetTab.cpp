/*
 * Decides tab equality, testing the title last, after id and canvas revision.
 */
#include "HelvaneUI/shell/WidgetTab.h"

#include "HelvaneKit/text/Canonical.h"

bool WidgetTab::operator==(const WidgetTab& other) const {
    return Canonical::equal(id, other.id) && view.rev() == other.view.rev() && Canonical::equal(title, other.title);
}
