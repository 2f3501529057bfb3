/*
 * Puts the payload in shared const storage in both constructors, giving data() an object to
 * dereference.
 */
#include "ResultPayloadValue.h"

#include <utility>

ResultPayloadValue::ResultPayloadValue() : data_(std::make_shared<const ResultData>()) {}

ResultPayloadValue::ResultPayloadValue(ResultData data) : data_(std::make_shared<const ResultData>(std::move(data))) {}
