#pragma once

#include "Cuewell/works/WorkSession.h"

#include <QList>

// The call session as the works store sees it, recording what it is told.
class FakeWorkSession : public WorkSession {
public:
    bool running = false;
    QString said;
    int remembered = 0;
    QList<std::optional<CallWork>> told;

    bool active() const override { return running; }
    QString brief() const override { return said; }
    void setBrief(const QString& brief) override { said = brief; }
    void remember() override { ++remembered; }
    void setWork(const std::optional<CallWork>& work) override { told.append(work); }

    std::optional<CallWork> work() const { return told.isEmpty() ? std::nullopt : told.constLast(); }
};
