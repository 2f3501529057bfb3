#pragma once

#include <QLoggingCategory>

// Messages of the hearing engines ("tavro.hearing").
Q_DECLARE_LOGGING_CATEGORY(lcHearing)
