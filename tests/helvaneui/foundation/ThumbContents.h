#pragma once

#include <QQmlContext>

// The result thumbnails' contents a host hands over, as context properties:
// `thumbLine` (a trend), `thumbRing` (two of four checks passed) and
// `thumbMetric` (a headline number).
void provideThumbContents(QQmlContext& context);
