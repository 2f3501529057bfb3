#pragma once

#include <QString>

#include <optional>
#include <vector>

class CanvasBlock;

// The payload of a group block: blocks of its own laid out in a row, a
// column or a grid. Groups nest; the decoder bounds how deep.
struct CanvasGroup {
    QString direction = QStringLiteral("column");
    qint64 columns = 2;
    QString style = QStringLiteral("plain");
    std::optional<QString> accent;
    std::optional<QString> title;
    std::vector<CanvasBlock> blocks;

    CanvasGroup();
    CanvasGroup(const CanvasGroup&);
    CanvasGroup(CanvasGroup&&) noexcept;
    CanvasGroup& operator=(const CanvasGroup&);
    CanvasGroup& operator=(CanvasGroup&&) noexcept;
    ~CanvasGroup();

    bool operator==(const CanvasGroup& other) const;
};
