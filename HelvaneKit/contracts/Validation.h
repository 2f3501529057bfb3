#pragma once

#include "HelvaneKit/contracts/ContractError.h"
#include "Platform/result/Result.h"

// Content rules shared by several wire records.
class Validation {
public:
    Validation() = delete;

    // Exactly three capital letters A to Z: the form of an ISO 4217 code. No
    // list of real currencies is consulted.
    static platform::Outcome<ContractError> currency(QStringView code);
};
