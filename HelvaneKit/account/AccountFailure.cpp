#include "HelvaneKit/account/AccountFailure.h"

QString AccountFailure::description() const {
    if (const AccountError* error = accountError()) {
        return error->errorDescription();
    }
    if (const DecodingError* error = decodingError()) {
        return error->description;
    }
    return encodingError()->message;
}
