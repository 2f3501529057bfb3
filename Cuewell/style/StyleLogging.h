#pragma once

#include <QLoggingCategory>

// Messages of learning how the user talks ("tavro.style").
Q_DECLARE_LOGGING_CATEGORY(lcStyle)
