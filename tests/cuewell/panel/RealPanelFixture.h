#pragma once

// A test of the prompter in its real panel window on the test display: the
// app's fonts loaded and the prompter's host making real panels, undone
// when the test ends.

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/views/NotchPanel.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

class RealPanelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(Fonts::loadBundledFamily().ok());
        PrompterHost::makePanel = &NotchPanel::make;
    }
    void TearDown() override { PrompterHost::makePanel = nullptr; }
};
