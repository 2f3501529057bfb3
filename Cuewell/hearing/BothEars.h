#pragma once

#include "Cuewell/hearing/Hearing.h"

#include <memory>

// Feeds the same audio to two engines: each buffer to `a`, then to `b`.
class BothEars final : public Hearing {
public:
    BothEars(std::shared_ptr<Hearing> a, std::shared_ptr<Hearing> b) : a_(std::move(a)), b_(std::move(b)) {}

    const std::shared_ptr<Hearing>& a() const { return a_; }
    const std::shared_ptr<Hearing>& b() const { return b_; }

    void setOnError(ErrorHandler handler) override {
        a_->setOnError(handler);
        b_->setOnError(std::move(handler));
    }
    void append(const platform::AudioBuffer& buffer) override {
        a_->append(buffer);
        b_->append(buffer);
    }
    void stop() override {
        a_->stop();
        b_->stop();
    }

private:
    const std::shared_ptr<Hearing> a_;
    const std::shared_ptr<Hearing> b_;
};
