#pragma once

#include "HelvaneKit/account/AccountFailure.h"

#include <gtest/gtest.h>

// The account error of a failed request; a failed test when the failure is
// of another kind.
inline AccountError accountErrorOf(const AccountFailure& failure) {
    EXPECT_NE(failure.accountError(), nullptr) << failure.description().toStdString();
    return failure.accountError() ? *failure.accountError() : AccountError::transport("not an account error");
}
