#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <tuple>
#include <vector>

// One browser step of a live page preview. The label reads the first action
// that is set, in field order (value belongs to fill).
struct CanvasPreviewStep {
    std::optional<QString> click;
    std::optional<QString> fill;
    std::optional<QString> value;
    std::optional<QString> press;
    std::optional<double> wait;
    std::optional<QString> waitFor;
    std::optional<QString> goTo;
    std::optional<QString> eval;

    // "Click Save", "Wait 1500 ms", "Run a script", ...
    QString label() const;

    // Each key read when present; a key of another JSON type fails the step.
    static std::optional<CanvasPreviewStep> decode(const WireValue& value);
    // An object of the present keys only ("goto" and camel-case "waitFor").
    WireValue toWire() const;
    // The steps as one JSON array, the form the previewed page receives. A
    // wait that is not finite has no JSON form and fails the encoding.
    static platform::Result<QByteArray> encodeList(const std::vector<CanvasPreviewStep>& steps);

    auto fields() const { return std::tie(click, fill, value, press, wait, waitFor, goTo, eval); }
    bool operator==(const CanvasPreviewStep& other) const;
};
