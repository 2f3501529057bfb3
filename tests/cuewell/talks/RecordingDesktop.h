/*
 * Answers a slide desktop's questions from public fields that a test may change between calls, and
 * turns a press into a time stamp instead of a real key.
 */
#pragma once

#include "Cuewell/talks/SlideDesktop.h"
#include "Platform/clock/Clock.h"

#include <QList>

#include <chrono>

// A desktop whose active window the test sets; it records each press with
// the clock's time.
class RecordingDesktop final : public SlideDesktop {
public:
    std::optional<quint32> active = 7;
    QList<quint32> own;
    bool xtest = true;
    QString name = QStringLiteral("Slides");
    QList<std::chrono::milliseconds> presses;

    std::optional<quint32> activeWindow() override { return active; }
    bool ours(quint32 window) override { return own.contains(window); }
    QString appName(quint32) override { return name; }
    bool allowed() override { return xtest; }
    void pressNext() override {
        presses.append(std::chrono::duration_cast<std::chrono::milliseconds>(platform::Clock::shared().uptime()) -
                       started);
    }

    // Subtracted from the clock's uptime for each entry of presses; left at zero, the entries are
    // plain uptimes.
    std::chrono::milliseconds started{};
};
