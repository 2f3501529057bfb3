#pragma once

#include "Cuewell/shell/HoverDesktop.h"

// A desktop the test moves the pointer on; it counts how often its screens
// were read and how often hover-open began watching it.
class FakeHoverDesktop : public HoverDesktop {
public:
    FakeHoverDesktop() {
        PanelScreen screen;
        screen.name = QStringLiteral("HDMI-1");
        screen.frame = QRectF(0, 0, 1440, 900);
        screen.statusBarThickness = 24;
        screen.main = true;
        desktop.append(screen);
    }

    QPointF pointer() const override { return at; }
    QList<PanelScreen> screens() const override {
        ++screenReads;
        return desktop;
    }
    void watch(HoverOpen&) override { ++watches; }

    QPointF at{100, 500};
    QList<PanelScreen> desktop;
    mutable int screenReads = 0;
    int watches = 0;
};
