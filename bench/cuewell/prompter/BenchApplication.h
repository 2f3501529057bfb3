#pragma once

// The application object of the prompter's bench program, made by the first
// case that needs one: a plain one for the session cases, a GUI one for
// the panel cases. A process holds one application object for good, so the
// panel cases run in a process of their own (--benchmark_filter=panel).
void coreApplication();
// Makes the GUI application, drawing Qt Quick with OpenGL, unless another
// case made a plain one first; answers whether the program has a GUI one.
bool guiApplication();
