#pragma once

#include <QLoggingCategory>

// Messages of decks, flows and talks ("tavro.talks").
Q_DECLARE_LOGGING_CATEGORY(lcTalks)
