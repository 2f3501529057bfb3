#pragma once

#include <QLoggingCategory>

// The prompter's panel and its view.
Q_DECLARE_LOGGING_CATEGORY(prompterViews)
