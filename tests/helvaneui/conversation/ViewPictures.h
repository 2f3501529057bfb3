#pragma once

#include "OffscreenWindow.h"

#include <QString>

// Draws an offscreen scene once its pending events are handled and keeps
// the picture among the conversation views' artefacts as
// "<picture>-<look>.png".
void keepConversationPicture(OffscreenWindow& scene, const QString& picture, const char* look);
