/*
 * Passes each call on to the prompter it refers to and keeps no state of its own, so the prompter
 * must outlive it.
 */
#pragma once

#include "Cuewell/works/WorkSession.h"

class Prompter;

// The call prompter as the works store sees it.
class PrompterWorkSession final : public WorkSession {
public:
    explicit PrompterWorkSession(Prompter& prompter) : prompter_(prompter) {}

    bool active() const override;
    QString brief() const override;
    void setBrief(const QString& brief) override;
    void remember() override;
    void setWork(const std::optional<CallWork>& work) override;

private:
    Prompter& prompter_;
};
