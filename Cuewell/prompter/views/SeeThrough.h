#pragma once

#include <QSGRendererInterface>

// Whether the strip can show what lies beneath it: its see-through spot is
// a shader, which Qt Quick's software renderer does not run. Where it
// cannot, the panel keeps its clicks over its words and the settings say
// so in See-through's note.
class SeeThrough {
public:
    // Drawn with that graphics interface.
    static bool drawnWith(QSGRendererInterface::GraphicsApi api);
    // Drawn by the renderer the program chose for every window.
    static bool drawnHere();
};
