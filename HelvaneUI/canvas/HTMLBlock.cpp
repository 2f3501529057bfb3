/*
 * Holds the shared enlarge hook, initially unset, and delegates page building to SandboxPage.
 */
#include "HelvaneUI/canvas/HTMLBlock.h"

#include "Platform/web/SandboxPage.h"

std::optional<HTMLBlock::Expand> HTMLBlock::expand;

QString HTMLBlock::document(QStringView fragment) {
    return platform::SandboxPage::document(fragment);
}
