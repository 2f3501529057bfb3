#pragma once

#include "HelvaneKit/canvas/CanvasPreviewStep.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <tuple>
#include <vector>

// A live page shown in a canvas. Any https page may be shown; pages of the
// local machine may also be plain http, and only they replay steps.
struct CanvasPreview {
    QString url;
    std::optional<QString> title;
    std::vector<CanvasPreviewStep> steps;
    QString device = QStringLiteral("desktop");
    std::optional<double> height;

    // An http or https address whose host is localhost, 127.0.0.1, ::1 or a
    // name ending in ".localhost" (decided on the text, never by a lookup).
    static bool isLoopback(QStringView address);
    // A loopback address, or any https address with a host.
    static bool allowed(QStringView address);

    auto fields() const { return std::tie(url, title, steps, device, height); }
    bool operator==(const CanvasPreview& other) const;
};
