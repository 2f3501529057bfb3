#pragma once

#include <QLoggingCategory>

// Messages of the desktop facilities: windows, the tray, the one instance
// ("tavro.app").
Q_DECLARE_LOGGING_CATEGORY(lcApp)
