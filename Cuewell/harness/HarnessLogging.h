#pragma once

#include <QLoggingCategory>

// Messages of the built-in test harness: its home and the key store it
// keeps from being written ("tavro.harness").
Q_DECLARE_LOGGING_CATEGORY(lcHarness)
