/*
 * Checks an adapter and session pair and refuses it when either is absent.
 */
#include "HelvaneUI/results/TerminalOffer.h"

#include "HelvaneKit/following/ProviderKind.h"

#include <QRegularExpression>

namespace terminaloffer {

bool allows(const std::optional<QString>& adapter, const std::optional<QString>& session) {
    // \A and \z bind the whole string; "$" would also let a trailing newline through. Static, so
    // the pattern is built once.
    static const QRegularExpression plainSession(QStringLiteral("\\A[A-Za-z0-9._:-]{1,128}\\z"));
    return adapter && session && ProviderKind::fromRawValue(*adapter) && plainSession.match(*session).hasMatch();
}

}  // namespace terminaloffer
