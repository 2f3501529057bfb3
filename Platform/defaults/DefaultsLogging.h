#pragma once

#include <QLoggingCategory>

// Messages of the settings file ("tavro.defaults").
Q_DECLARE_LOGGING_CATEGORY(lcDefaults)
