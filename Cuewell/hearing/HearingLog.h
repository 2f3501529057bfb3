#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(hearingLogCategory)

// One line of the speech and voice engines' diagnostics ("prompter: ...").
// Keys and other secrets are never part of a line.
void hearingLog(const QString& line);
