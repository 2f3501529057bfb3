#pragma once

#include <QLoggingCategory>

// Messages of the app shell: launch, windows and menus ("tavro.shell").
Q_DECLARE_LOGGING_CATEGORY(lcShell)
