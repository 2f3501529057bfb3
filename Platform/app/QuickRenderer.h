#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace platform {

// How Qt Quick draws the app's windows, decided once at start, after the
// application object exists and before the first window: with OpenGL where
// the OpenGL driver is a real one, with Qt Quick's software renderer where
// the only driver is one of Mesa's software rasterisers (llvmpipe or
// softpipe, as GL_RENDERER names them), which would draw the same frames
// on the processor at several times the cost. A renderer named by the
// environment (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is kept as it is. Text
// is antialiased in grey, never per subpixel: the panels are transparent,
// and coloured fringes show on them. The software renderer, chosen or named
// by the environment, draws on the GUI thread even where QSG_RENDER_LOOP
// asks for Qt's threaded loop: that loop draws a window shown again (after
// it was minimised or unmapped) only where something changed since, and
// leaves the rest of it black. The driver is asked in a child
// process (the program itself, started with `probeArgument`), so a program
// that draws in software never loads the OpenGL driver and its memory.
class QuickRenderer {
public:
    enum class Choice {
        openGL,
        software,
        fromEnvironment
    };
    struct Decision {
        Choice choice = Choice::openGL;
        // What the OpenGL driver calls itself; empty when it was not asked.
        QString driver;
        // The threaded render loop the environment asked for was refused
        // to the software renderer.
        bool threadedLoopRefused = false;
        bool operator==(const Decision&) const = default;
    };

    // The argument that makes the program print its OpenGL driver's name
    // and end (`probeIfAsked`), and how long the choice waits for it.
    static constexpr char probeArgument[] = "--opengl-driver";
    static constexpr std::chrono::seconds probeWait{10};

    // Decides, applies and logs the choice. A start whose drawing is read
    // back from OpenGL (`openGLOnly`) takes OpenGL whatever the driver.
    static Decision choose(bool openGLOnly = false);
    // Text antialiased in grey under OpenGL (Qt Quick antialiases it per
    // subpixel on a desktop OpenGL driver otherwise), unless the
    // environment says otherwise; `choose` applies it. Call it before the
    // first window exists.
    static void antialiasTextInGrey();
    // In the child, started with `probeArgument` alone: prints GL_RENDERER
    // of a context on the display (nothing without OpenGL) and answers the
    // exit code to end with; none in any other start. Call it right after
    // the application object is made.
    static std::optional<int> probeIfAsked(int argc, char** argv);
    // The choice for a driver of that GL_RENDERER name; an empty name (no
    // OpenGL at all) gives the software renderer.
    static Choice forDriver(const QString& driver);
    // Whether QT_QUICK_BACKEND of that value names the software renderer.
    static bool namesSoftware(const QByteArray& backend);
    // The render loop to ask Qt for (QSG_RENDER_LOOP) where the environment
    // asks for `asked`, by whether the software renderer draws.
    static QByteArray renderLoopFor(bool software, const QByteArray& asked);
    // Asks Qt for that loop in place of the one the environment asks for,
    // and answers whether the asked one was refused. Call it before the
    // first window exists: Qt reads the loop once, as that window is made.
    static bool applyRenderLoop(bool software);
    // The line the log keeps of a decision.
    static QString logLine(const Decision& decision);
};

}  // namespace platform
