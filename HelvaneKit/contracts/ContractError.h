#pragma once

#include <QString>

// The one failure of a record's content rules: a fixed English sentence that
// begins with the record's prefix ("task: ", "event: "), the shared currency
// rule's sentence excepted. The message is the whole error.
struct ContractError {
    QString message;

    static ContractError invalid(QString message) { return ContractError{std::move(message)}; }
    bool operator==(const ContractError&) const = default;
};
