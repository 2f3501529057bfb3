#pragma once

#include <QQmlEngine>

// The result thumbnails' contents a host hands over, as context properties:
// `thumbLine` (a trend), `thumbRing` (two of four checks passed) and
// `thumbMetric` (a headline number).
void provideThumbContents(QQmlEngine& engine);
