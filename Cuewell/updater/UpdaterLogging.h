#pragma once

#include <QLoggingCategory>

// Messages of the self-updater ("tavro.updater").
Q_DECLARE_LOGGING_CATEGORY(lcUpdater)
