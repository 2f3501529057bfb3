#pragma once

#include <QLoggingCategory>

// Messages of works and their documents ("tavro.works").
Q_DECLARE_LOGGING_CATEGORY(lcWorks)
