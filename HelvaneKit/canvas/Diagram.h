#pragma once

#include <QString>
#include <QStringView>

// Turns the source of a Mermaid diagram into a small self-contained HTML
// page that draws it. The page loads no library: its host injects Mermaid
// into every page whose text holds the marker, and the page waits for it.
class Diagram {
public:
    Diagram() = delete;

    // The valueless attribute on the element that holds the diagram source.
    static constexpr QStringView marker = u"data-helvane-diagram";

    // Never fails. The source is escaped ("&", then "<", then ">") so that it
    // can neither close its element nor add markup.
    static QString page(QStringView source);
};
