#pragma once

#include <QLoggingCategory>

// Messages of the call session ("tavro.prompter").
Q_DECLARE_LOGGING_CATEGORY(lcPrompter)
