#pragma once

#include "HelvaneUI/foundation/ShellPresentation.h"
#include "HelvaneUI/foundation/ShellRoute.h"

#include <QSizeF>

#include <optional>

// The geometry of the notch shell, in points. The notch and the extra
// compact width are set by the host (GUI thread only); every size that
// depends on them is computed afresh on each read.
namespace ShellMetrics {

// The measured camera housing of the shell's screen; none when the screen
// has no notch or it was not measured.
std::optional<QSizeF> notch();
void setNotch(std::optional<QSizeF> size);
double compactExtra();
void setCompactExtra(double extra);

inline constexpr double shoulder = 14;
inline constexpr double corner = 24;
inline constexpr double dockGap = 10;
inline constexpr double dockHeight = 40;
inline constexpr QSizeF largestFilePreview{1040, 680};
inline constexpr QSizeF glance{420, 80};

QSizeF idle();
QSizeF compact();
double topInset();
QSizeF baseExpanded(ShellRoute route);
QSizeF expanded(ShellRoute route);
QSizeF filePreview(double aspect, const QSizeF& viewport, double topInset);
QSizeF window(const ShellPresentation& presentation);

}  // namespace ShellMetrics
