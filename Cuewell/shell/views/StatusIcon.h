#pragma once

#include <QIcon>

// The tray icon: a speech bubble with two lines of text, drawn at the sizes
// trays ask for so it stays sharp.
QIcon makeStatusIcon();
