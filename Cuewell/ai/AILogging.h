#pragma once

#include <QLoggingCategory>

// Messages of the AI back-ends ("tavro.ai").
Q_DECLARE_LOGGING_CATEGORY(lcAI)
