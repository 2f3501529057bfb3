// The renderer the app draws with, by the OpenGL driver the display offers.

#include "Platform/app/QuickRenderer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::QuickRenderer;
using Choice = QuickRenderer::Choice;

// What decides is the rasteriser's own name, not words it shares with hardware drivers. The AMD
// string carries "LLVM 15.0.6" just as llvmpipe's does, and the virgl one carries "Mesa", yet both
// must give OpenGL, so a match on either word alone fails here.
TEST(QuickRenderer, MesasSoftwareRasterisersGiveTheSoftwareRendererAndRealDriversOpenGL) {
    const struct {
        const char* driver;
        Choice choice;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", Choice::software},
        {"softpipe", Choice::software},
        {"", Choice::software},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", Choice::openGL},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", Choice::openGL},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", Choice::openGL},
        {"virgl (Mesa 22.3.6)", Choice::openGL},
    };
    // A failed expectation does not end the loop, so the trace is what tells which driver string
    // failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.driver);
        EXPECT_EQ(QuickRenderer::forDriver(QString::fromUtf8(c.driver)), c.choice);
    }
}

// The lines are compared whole, so a reworded message in logLine has to be changed here too. The
// first four calls leave out the third value, and their lines end without the sentence about the
// GUI thread.
TEST(QuickRenderer, TheLogSaysWhatWasChosenAndWhy) {
    EXPECT_EQ(QuickRenderer::logLine({Choice::software, QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)")}),
              u"renderer: Qt Quick's software renderer (OpenGL driver \"llvmpipe (LLVM 15.0.6, 256 bits)\" draws on "
              u"the processor)");
    EXPECT_EQ(QuickRenderer::logLine({Choice::software, {}}),
              u"renderer: Qt Quick's software renderer (no OpenGL driver)");
    EXPECT_EQ(QuickRenderer::logLine({Choice::openGL, QStringLiteral("Mesa Intel(R) UHD Graphics 620")}),
              u"renderer: OpenGL (\"Mesa Intel(R) UHD Graphics 620\")");
    EXPECT_EQ(QuickRenderer::logLine({Choice::fromEnvironment, {}}), u"renderer: as the environment names it");
    // The third value only adds a tail: the line up to the comma is the one expected above for the
    // same choice without it.
    EXPECT_EQ(QuickRenderer::logLine({Choice::software, {}, true}),
              u"renderer: Qt Quick's software renderer (no OpenGL driver), drawn on the GUI thread: Qt's threaded "
              u"loop of the software renderer leaves a window shown again black");
}

TEST(QuickRenderer, TheSoftwareRendererDrawsOnTheGuiThreadWhateverLoopIsAsked) {
    const struct {
        const char* backend;
        bool software;
    } backends[] = {
        {"software", true}, {"softwarecontext", true}, {"", false}, {"rhi", false}, {"openvg", false},
    };
    for (const auto& b : backends) {
        SCOPED_TRACE(b.backend);
        EXPECT_EQ(QuickRenderer::namesSoftware(b.backend), b.software);
    }
    // One pair alone is changed: the software renderer asked for "threaded" gets "basic". The
    // other five rows hand back what was asked, so OpenGL keeps its threaded loop.
    const struct {
        bool software;
        const char* asked;
        const char* loop;
    } loops[] = {
        {true, "threaded", "basic"},     {true, "basic", "basic"},  {true, "", ""},
        {false, "threaded", "threaded"}, {false, "basic", "basic"}, {false, "", ""},
    };
    for (const auto& l : loops) {
        SCOPED_TRACE(std::string(l.software ? "software, " : "OpenGL, ") + l.asked);
        // Wrapping the expected name in QByteArray compares the text and not the pointers.
        EXPECT_EQ(QuickRenderer::renderLoopFor(l.software, l.asked), QByteArray(l.loop));
    }
}

}  // namespace
