#pragma once

#include <QString>

#include <cstddef>
#include <optional>

// One named character reference: its name without "&" and ";", and the
// UTF-8 text it stands for.
struct HtmlEntity {
    const char* name;
    const char* text;
};

// Every HTML5 name, sorted by name (made at build time).
extern const HtmlEntity kHtmlEntities[];
extern const std::size_t kHtmlEntityCount;

// The text a reference stands for, or none for a name HTML does not know.
std::optional<QString> htmlEntityText(const QString& name);
