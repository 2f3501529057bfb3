#pragma once

#include "HelvaneKit/results/ResultData.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

// One result payload as QML holds it: shared and never changed, so a new
// payload is a new value and the block showing it is built again. The
// default value is an empty metric.
class ResultPayloadValue {
    Q_GADGET
    QML_VALUE_TYPE(resultpayload)

public:
    ResultPayloadValue();
    explicit ResultPayloadValue(ResultData data);

    const ResultData& data() const { return *data_; }
    // The payload when it is of the case T, else an empty T: a block given
    // another case draws empty rather than failing.
    template <typename T>
    T as() const {
        if (const T* held = std::get_if<T>(&data_->payload)) {
            return *held;
        }
        return T();
    }

    bool operator==(const ResultPayloadValue& other) const { return data_ == other.data_; }

private:
    std::shared_ptr<const ResultData> data_;
};
