#pragma once

#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/ai/PrompterModel.h"

#include <memory>

// Turns a chosen model into a back-end: the host's back-end when it gives
// one (an API-key client, or Codex linked by its app), else the
// command-line agent of the model's provider. Never nothing; whether the
// agent is installed and signed in shows when it starts.
class PrompterBackend {
public:
    static std::unique_ptr<PrompterAI> make(PrompterModel model);
};
