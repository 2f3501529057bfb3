/*
 * Builds the page by joining fixed pieces in order, adding the policy, the marker and the diagram
 * source at set positions. The source first loses its unsafe settings and is then escaped, so the
 * filter reads it as it was written. In the browser, the script looks for Mermaid every 30 ms and,
 * once it is there, draws the diagram or shows the error text.
 */
#include "HelvaneKit/canvas/Diagram.h"

#include <array>

namespace {

// The page, piece by piece; the empty piece is where the escaped source
// goes.
constexpr std::array<QStringView, 11> pieces{
    u"",
    u"<style>body{padding:6px!important}.mermaid{display:flex;justify-content:center}.mermaid "
    u"svg{max-width:100%;height:auto}\n",
    u"#err{color:#FFB340;font:12px -apple-system;white-space:pre-wrap}</style>\n",
    u"<div class=\"mermaid\" ",
    u">",
    u"",
    u"</div><div id=\"err\"></div>\n",
    u"<script>(function(){function go(){if(!window.mermaid){return setTimeout(go,30)}\n",
    u"mermaid.initialize({startOnLoad:false,theme:'dark',securityLevel:'strict',htmlLabels:false,"
    u"flowchart:{htmlLabels:false},secure:['secure','securityLevel','startOnLoad','maxTextSize',"
    u"'suppressErrorRendering','maxEdges','htmlLabels','themeCSS'],fontFamily:'-apple-system,system-ui,sans-serif',\n",
    u"  "
    u"themeVariables:{background:'transparent',primaryColor:'#22314d',primaryTextColor:'#ECECEE',lineColor:'#6EA8FE',"
    u"fontSize:'14px'}});\n",
    u"mermaid.run({querySelector:'.mermaid'}).catch(function(e){document.getElementById('err').textContent='Diagram: "
    u"'+(e&&e.message||e)})}go()})();</script>",
};
// These indexes are tied to the order of the pieces; adding or moving a piece means changing them
// too. The policy comes first so that it is in force before the style and script are read.
constexpr size_t policyPiece = 0;
// The marker goes in just before the ">" piece, while the div's opening tag is still unfinished.
constexpr size_t markerPiece = 4;
constexpr size_t sourcePiece = 5;

QString escaped(QStringView source) {
    QString text = source.toString();
    // The ampersand goes first; otherwise the "&lt;" made from "<" would turn into "&amp;lt;".
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    text.replace(u'>', QStringLiteral("&gt;"));
    return text;
}

}  // namespace

QString Diagram::page(QStringView source) {
    QString page;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i == policyPiece) {
            page += QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"") +
                    contentPolicy.toString() + QStringLiteral("\">\n");
        }
        if (i == markerPiece) {
            page += marker;
        }
        page += i == sourcePiece ? escaped(withoutUnsafeSettings(source)) : pieces[i].toString();
    }
    return page;
}

QString Diagram::withoutUnsafeSettings(QStringView source) {
    QString text = source.toString();
    const auto unsafe = [](QStringView settings) {
        // Lower case without spaces lets one word match several spellings: "themeCSS" and "Theme
        // CSS" both become "themecss".
        const QString lower = settings.toString().toLower().remove(u' ');
        for (const QStringView word : {u"themecss", u"securitylevel", u"secure", u"htmllabels", u"url("}) {
            if (lower.contains(word)) {
                return true;
            }
        }
        return false;
    };
    // Front matter: a first line "---" up to the next line "---".
    if (text.startsWith(QLatin1String("---"))) {
        const qsizetype firstEnd = text.indexOf(u'\n');
        const qsizetype close = firstEnd < 0 ? -1 : text.indexOf(QLatin1String("\n---"), firstEnd);
        if (firstEnd >= 0 && text.left(firstEnd).trimmed() == QLatin1String("---")) {
            // close + 4 steps past "\n---", and the cut then takes in the rest of that closing
            // line. Without a closing line the whole text counts as front matter. One unsafe word
            // removes the entire block, not just its setting.
            const qsizetype end = close < 0 ? text.size() : text.indexOf(u'\n', close + 4);
            const qsizetype cut = end < 0 ? text.size() : end + 1;
            if (unsafe(QStringView(text).left(cut))) {
                text.remove(0, cut);
            }
        }
    }
    // Directives: "%%{" up to "}%%", or to the end when never closed.
    for (qsizetype at = text.indexOf(QLatin1String("%%{")); at >= 0; at = text.indexOf(QLatin1String("%%{"), at)) {
        const qsizetype close = text.indexOf(QLatin1String("}%%"), at + 3);
        const qsizetype end = close < 0 ? text.size() : close + 3;
        if (unsafe(QStringView(text).sliced(at, end - at))) {
            // The position stays put because the text after the directive has moved up to it; a
            // directive that is kept is stepped over instead.
            text.remove(at, end - at);
        } else {
            at = end;
        }
    }
    return text;
}
