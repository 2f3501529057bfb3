#pragma once

#include "HelvaneKit/link/LinkedDevice.h"
#include "HelvaneKit/link/PrompterAsk.h"
#include "HelvaneKit/phonebridge/PhoneBridgeCore.h"

#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>

// One command the bridge runs: cancelled when the phone that started it
// stops it or the bridge stops.
struct PhoneBridgeCore::RunningCommand {
    bool cancelled = false;
};

// The prompter answers streaming now, per phone, and the questions waiting
// for a free place. Stopping cancels both.
struct PhoneBridgeCore::AnswerSlots {
    struct Waiting {
        PrompterAsk ask;
        LinkedDevice phone;
    };
    std::map<QString, int> streaming;
    std::map<QString, std::deque<Waiting>> waiting;
    // Set on each running answer when the bridge stops.
    std::vector<std::weak_ptr<bool>> cancels;

    void cancelAll() {
        for (const std::weak_ptr<bool>& cancel : cancels) {
            if (const std::shared_ptr<bool> flag = cancel.lock()) {
                *flag = true;
            }
        }
        cancels.clear();
        waiting.clear();
        streaming.clear();
    }
};

// The text of a name from the server, without control characters.
QString withoutControlCharacters(const QString& text);
