#pragma once

#include <QSGRendererInterface>

// The application object of the prompter's bench program, made by the first
// case that needs one: a plain one for the session cases, a GUI one for
// the panel cases. A process holds one application object for good, so the
// panel cases run in a process of their own (--benchmark_filter=panel).
void coreApplication();
// Makes the GUI application, drawing Qt Quick with `quickRenderer()`,
// unless another case made a plain one first; answers whether the program
// has a GUI one.
bool guiApplication();
// The renderer the panel cases draw with: OpenGL, as on a desktop with a
// graphics driver, or with TAVRO_BENCH_RENDERER=software the software
// renderer Tavro draws with where OpenGL draws on the processor.
QSGRendererInterface::GraphicsApi quickRenderer();
