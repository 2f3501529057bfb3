#pragma once

#include "HelvaneUI/shell/ProjectDetail.h"
#include "HelvaneUI/shell/ProjectInsight.h"
#include "HelvaneUI/shell/ProjectsRouteActions.h"

// The open project as the sections of its page read it where they are
// placed one by one, inside the canvas of the project's own page: its page
// model, what is known of its folder and the actions the sections act
// through.
struct ProjectPageContext {
    ProjectDetail detail;
    ProjectInsight insight;
    ProjectsRouteActions actions;
};
