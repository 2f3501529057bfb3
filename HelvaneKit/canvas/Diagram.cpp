#include "HelvaneKit/canvas/Diagram.h"

#include <array>

namespace {

// The page, piece by piece; the empty piece is where the escaped source
// goes.
constexpr std::array<QStringView, 10> pieces{
    u"<style>body{padding:6px!important}.mermaid{display:flex;justify-content:center}.mermaid "
    u"svg{max-width:100%;height:auto}\n",
    u"#err{color:#FFB340;font:12px -apple-system;white-space:pre-wrap}</style>\n",
    u"<div class=\"mermaid\" ",
    u">",
    u"",
    u"</div><div id=\"err\"></div>\n",
    u"<script>(function(){function go(){if(!window.mermaid){return setTimeout(go,30)}\n",
    u"mermaid.initialize({startOnLoad:false,theme:'dark',securityLevel:'strict',fontFamily:'-apple-system,system-ui,"
    u"sans-serif',\n",
    u"  "
    u"themeVariables:{background:'transparent',primaryColor:'#22314d',primaryTextColor:'#ECECEE',lineColor:'#6EA8FE',"
    u"fontSize:'14px'}});\n",
    u"mermaid.run({querySelector:'.mermaid'}).catch(function(e){document.getElementById('err').textContent='Diagram: "
    u"'+(e&&e.message||e)})}go()})();</script>",
};
constexpr size_t markerPiece = 3;
constexpr size_t sourcePiece = 4;

QString escaped(QStringView source) {
    QString text = source.toString();
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    text.replace(u'>', QStringLiteral("&gt;"));
    return text;
}

}  // namespace

QString Diagram::page(QStringView source) {
    QString page;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i == markerPiece) {
            page += marker;
        }
        page += i == sourcePiece ? escaped(source) : pieces[i].toString();
    }
    return page;
}
