/*
 * Checks a currency code with a pattern that is compiled on the first call and kept for later
 * ones.
 */
#include "HelvaneKit/contracts/Validation.h"

#include "HelvaneKit/contracts/WholeTextPattern.h"

platform::Outcome<ContractError> Validation::currency(QStringView code) {
    static const WholeTextPattern pattern(u"^[A-Z]{3}$");
    if (!pattern.matches(code)) {
        return ContractError::invalid(QStringLiteral("currency must be ISO 4217 uppercase"));
    }
    return {};
}
