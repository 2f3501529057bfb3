/*
 * Stands a Prompter on a fake clock and a simulated desktop, so that tests can check frames and
 * timers exactly. The prompter gets its window through the static hooks of PrompterHost: SetUp
 * installs one that hands out a FakePanel, a test may change the others, and TearDown puts them
 * back because they outlive the test.
 */
#pragma once

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "FakePanel.h"
#include "Platform/defaults/Defaults.h"
#include "support/FakeClock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

// A prompter whose panel is a FakePanel, on a fake clock.
class PanelFixture : public ::testing::Test {
protected:
    // The returned pointer gives the panel away; `panel` only watches it and is null until the
    // first show. The desktop is copied at that moment, so later changes must go to
    // panel->desktop.
    void SetUp() override {
        PrompterHost::makePanel = [this](Prompter&) {
            auto made = std::make_unique<FakePanel>();
            made->desktop = desktop;
            panel = made.get();
            ++panelsMade;
            return made;
        };
    }
    void TearDown() override {
        PrompterHost::makePanel = nullptr;
        // Tests that choose no placement count on notch.
        PrompterHost::placement = [] { return QStringLiteral("notch"); };
        PrompterHost::tidy = false;
        PrompterHost::deck = nullptr;
    }

    // Shows the panel and lets the view open.
    void showPanel() {
        prompter->show();
        clock.advance(std::chrono::milliseconds(0));
    }

    static PanelScreen housingScreen(double width, QRectF frame = QRectF(0, 0, 1512, 982)) {
        PanelScreen screen;
        screen.name = QStringLiteral("Built-in Retina Display");
        screen.frame = frame;
        screen.safeAreaTop = 32;
        const double middle = frame.center().x();
        // The housing is the gap between the two areas: width 190 on the default frame has its
        // middle at 756, so they end at 661 and begin at 851.
        screen.auxiliaryTopLeft = QRectF(frame.left(), frame.top(), middle - width / 2 - frame.left(), 32);
        screen.auxiliaryTopRight = QRectF(middle + width / 2, frame.top(), frame.right() - middle - width / 2, 32);
        screen.main = true;
        return screen;
    }

    static PanelScreen plainScreen(QRectF frame, double bar = 27, bool main = true) {
        PanelScreen screen;
        screen.name = QStringLiteral("HDMI-1");
        screen.frame = frame;
        screen.statusBarThickness = bar;
        screen.main = main;
        return screen;
    }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    QList<PanelScreen> desktop{plainScreen(QRectF(0, 0, 1440, 900), 24)};
    std::unique_ptr<Prompter> prompter = std::make_unique<Prompter>(defaults);
    FakePanel* panel = nullptr;
    int panelsMade = 0;
};
