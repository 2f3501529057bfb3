/*
 * Fetches the back label's text and sizes the monospaced face in whole pixels, so 9.5 becomes 10.
 */
#include "HelvaneUI/projects/ProjectPageLooks.h"

#include "HelvaneUI/projects/ProjectsTexts.h"

QString ProjectPageLooks::backLabel() {
    return projectstexts::backToProjects();
}

QFont ProjectPageLooks::monoAt(double pixelSize) {
    QFont face = Fonts::mono();
    face.setPixelSize(qRound(pixelSize));
    return face;
}
