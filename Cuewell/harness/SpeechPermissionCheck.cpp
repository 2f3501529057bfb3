#include "Cuewell/harness/SpeechPermissionCheck.h"

#include "Cuewell/harness/HarnessKit.h"
#include "Cuewell/harness/HarnessTexts.h"
#include "Platform/speech/SpeechModels.h"

QCoro::Task<> SpeechPermissionCheck::run() {
    harness::say(harnesstexts::speechAsked(status(!platform::SpeechModels::installed().isEmpty())));
    harness::endProcess(0);
    co_return;
}
