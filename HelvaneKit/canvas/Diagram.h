#pragma once

#include <QString>
#include <QStringView>

// Turns the source of a Mermaid diagram into a small self-contained HTML
// page that draws it. The page loads no library: its host injects Mermaid
// into every page whose text holds the marker, and the page waits for it.
// The source is the AI's, so the page reaches nothing outside itself: its
// content security policy allows no network source (images only from data:
// addresses), labels are drawn as SVG text, never HTML, and settings in the
// source that would change the page's styles, security or labels are left
// out.
class Diagram {
public:
    Diagram() = delete;

    // The valueless attribute on the element that holds the diagram source.
    static constexpr QStringView marker = u"data-helvane-diagram";

    // The page's content security policy.
    static constexpr QStringView contentPolicy =
        u"default-src 'none'; img-src data:; style-src 'unsafe-inline'; script-src 'unsafe-inline'";

    // Never fails. The source is escaped ("&", then "<", then ">") so that it
    // can neither close its element nor add markup.
    static QString page(QStringView source);

    // The source without the settings it may not carry: every "%%{...}%%"
    // directive and the front matter's settings block that set "themeCSS",
    // "securityLevel", "secure" or "htmlLabels", or a "url(" (in
    // "themeVariables" or anywhere).
    static QString withoutUnsafeSettings(QStringView source);
};
