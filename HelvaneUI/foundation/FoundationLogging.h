#pragma once

#include <QLoggingCategory>

// Messages of the visual foundation ("tavro.ui.foundation").
Q_DECLARE_LOGGING_CATEGORY(lcFoundation)
