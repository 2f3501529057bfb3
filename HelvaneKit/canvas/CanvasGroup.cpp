/*
 * Defines the special members and equality of a group where CanvasBlock is a complete type.
 */
#include "HelvaneKit/canvas/CanvasGroup.h"

#include "HelvaneKit/canvas/CanvasBlock.h"
#include "HelvaneKit/canvas/CanvasEquality.h"

#include <tuple>

// These cannot be defaulted in the header: it only declares CanvasBlock, and copying or destroying
// the vector needs the full type.
CanvasGroup::CanvasGroup() = default;
CanvasGroup::CanvasGroup(const CanvasGroup&) = default;
CanvasGroup::CanvasGroup(CanvasGroup&&) noexcept = default;
CanvasGroup& CanvasGroup::operator=(const CanvasGroup&) = default;
CanvasGroup& CanvasGroup::operator=(CanvasGroup&&) noexcept = default;
CanvasGroup::~CanvasGroup() = default;

bool CanvasGroup::operator==(const CanvasGroup& other) const {
    return CanvasEquality::fields(
        std::tie(direction, columns, style, accent, title, blocks),
        std::tie(other.direction, other.columns, other.style, other.accent, other.title, other.blocks));
}
