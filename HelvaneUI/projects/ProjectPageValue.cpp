/*
 * Moves the context into a single shared allocation, whose address decides equality.
 */
#include "HelvaneUI/projects/ProjectPageValue.h"

ProjectPageValue::ProjectPageValue(ProjectPageContext context)
    : context_(std::make_shared<const ProjectPageContext>(std::move(context))) {}
