#pragma once

#include <QString>

#include <optional>

// The costs block's texts in a locale (ICU's name, such as "en_US"; the
// user's own by default).
namespace coststext {

// An amount in major units as money of an ISO 4217 currency, always with
// two fraction digits, whatever the currency's own ("¥1,200.00").
QString money(double amount, const QString& currency, const QString& locale = {});
// A token count cut toward zero and grouped ("1,234,567"); none when it is
// not finite. A count past 64 bits is formatted from the number itself.
std::optional<QString> tokenCount(double tokens, const QString& locale = {});
// "AI usage: 1,234,567 tokens on your subscriptions", only for a count
// above 0 that can be shown.
std::optional<QString> tokenLine(double tokens, const QString& locale = {});
// Each space-separated word with its first letter upper case and the rest
// lower case ("other" gives "Other").
QString capitalised(const QString& text);
// A cost line's subtitle: its capitalised source and its note, the empty
// one left out, joined by " · ".
QString subtitle(const QString& source, const QString& note);
// "No costs recorded for <project or your projects> in <month>."
QString emptyText(const QString& project, const QString& monthLabel);

}  // namespace coststext
