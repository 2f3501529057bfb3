#pragma once

namespace testsupport {

// Whether this run draws Qt Quick with OpenGL: a program run with
// TAVRO_QUICK_RENDERER=opengl draws with the hardware renderer (OpenGL
// through the offscreen platform's GLX on the test run's X display), as the
// app does on a real driver; otherwise with the software renderer, whose
// frames the offscreen platform reads back directly.
bool drawsWithOpenGL();

// Chooses that renderer; call before the first window exists. Text is
// antialiased in grey under either, as the app draws it.
void chooseQuickRenderer(const char* mesaDriver);

// Chooses OpenGL whatever the run asks for (a program whose tests need the
// hardware renderer); call before the first window exists. Mesa's software
// driver at `mesaDriver` is kept loaded to the end: Mesa unloads it when the
// last context goes, before the leak check at exit, which would then report
// the driver's own process-long allocations with no module to name.
void drawWithOpenGL(const char* mesaDriver);

}  // namespace testsupport
