/*
 * Maps row kinds to their stored words and back through one table, and builds new rows.
 */
#include "Cuewell/prompter/PrompterLine.h"

#include <array>
#include <utility>

namespace {

// A new kind needs an entry and a larger count; without one, its word is empty and cannot be read
// back.
constexpr std::array<std::pair<PrompterKind, const char16_t*>, 5> kinds{{
    {PrompterKind::say, u"say"},
    {PrompterKind::note, u"note"},
    {PrompterKind::reply, u"reply"},
    {PrompterKind::screen, u"screen"},
    {PrompterKind::explain, u"explain"},
}};

}  // namespace

std::optional<PrompterKind> prompterkind::fromRawValue(const QString& raw) {
    for (const auto& [kind, word] : kinds) {
        // Case counts: "say" matches, "Say" does not.
        if (raw == QStringView(word)) {
            return kind;
        }
    }
    return std::nullopt;
}

QString prompterkind::rawValue(PrompterKind kind) {
    for (const auto& [candidate, word] : kinds) {
        if (candidate == kind) {
            return QString::fromUtf16(word);
        }
    }
    return {};
}

// Equal texts still give unequal rows, because each gets its own id.
PrompterLine PrompterLine::make(const QString& text, PrompterKind kind, std::optional<QString> question) {
    PrompterLine line;
    line.id = QUuid::createUuid();
    line.text = text;
    line.kind = kind;
    line.question = std::move(question);
    return line;
}
