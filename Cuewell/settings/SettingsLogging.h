#pragma once

#include <QLoggingCategory>

// Messages of the settings and the connecting of providers ("tavro.settings").
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
