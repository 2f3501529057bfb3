#pragma once

#include <QLoggingCategory>

// Messages of the keys taken for the whole desktop ("tavro.input").
Q_DECLARE_LOGGING_CATEGORY(lcInput)
