#include "HelvaneKit/contracts/WireReader.h"

#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Rendered {
    bool svg = false;
    QString error;
    qint64 scripts = 0;
    bool injected = false;
    QString text;
    qint64 refused = -1;
};

const QString flowchart = QStringLiteral("flowchart TD\n  Start-->Done");
const QString broken = QStringLiteral("flowchart TD; A-->");
const QString markup = QStringLiteral("</div><script>window.injected=1</script>");

// Draws the pages of the sources in a real web engine with real Mermaid,
// offline, in a child process, and reads what each showed.
QHash<QString, Rendered> renderAll(const QStringList& sources) {
    QProcess renderer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The web engine's own shutdown trips the sanitizers in code that is not
    // ours; the renderer only hosts the page.
    environment.insert("ASAN_OPTIONS",
                       environment.value("ASAN_OPTIONS") + ":new_delete_type_mismatch=0:detect_leaks=0");
    renderer.setProcessEnvironment(environment);
    renderer.start(TAVRO_DIAGRAM_RENDERER, QStringList{TAVRO_MERMAID_SCRIPT} + sources);
    renderer.closeWriteChannel();
    EXPECT_TRUE(renderer.waitForFinished(120000));
    EXPECT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
    const QList<QByteArray> lines = renderer.readAllStandardOutput().trimmed().split('\n');
    EXPECT_EQ(lines.size(), sources.size()) << "one report per page";
    QHash<QString, Rendered> pages;
    for (qsizetype i = 0; i < std::min(lines.size(), sources.size()); ++i) {
        const platform::Result<WireValue> report = WireReader::read(lines.at(i));
        if (!report.ok() || report->kind() != WireValue::Kind::object) {
            ADD_FAILURE() << "no report from the renderer for page " << i;
            continue;
        }
        const auto member = [&report](QStringView key) { return report->find(key); };
        pages.insert(sources.at(i), Rendered{member(u"svg")->toBool(), member(u"error")->toString(),
                                             member(u"scripts")->toInteger(), member(u"injected")->toBool(),
                                             member(u"text")->toString(), member(u"refused")->toInteger()});
    }
    return pages;
}

// Starting the web engine takes most of a page's time, so every page of
// these tests is drawn by one renderer, the first time one is asked for.
Rendered render(const QString& source) {
    static const QHash<QString, Rendered> pages = renderAll(QStringList{flowchart, broken, markup});
    return pages.value(source);
}

TEST(DiagramRender, FlowchartBecomesAnSvg) {
    const Rendered page = render(flowchart);
    EXPECT_TRUE(page.svg);
    EXPECT_EQ(page.error, "");
    EXPECT_TRUE(page.text.contains("Start"));
    EXPECT_EQ(page.refused, 0);
}

TEST(DiagramRender, BrokenSourceIsReported) {
    const Rendered page = render(broken);
    EXPECT_TRUE(page.error.startsWith("Diagram: ")) << page.error.toStdString();
}

TEST(DiagramRender, MarkupInTheSourceStaysText) {
    const Rendered page = render(markup);
    EXPECT_FALSE(page.injected);
    EXPECT_EQ(page.scripts, 1);
    EXPECT_TRUE(page.text.contains("</div><script>window.injected=1</script>")) << page.text.toStdString();
    EXPECT_TRUE(page.error.startsWith("Diagram: "));
}

// An AI-written page with a picture in a label and settings that load
// styles and pictures from the network draws, and not one request reaches a
// server on this computer: the settings are left out, the labels are not
// HTML, and the page's policy allows no network source.
TEST(DiagramRender, AnAIWrittenPageReachesNoNetwork) {
    QTcpServer counting;
    ASSERT_TRUE(counting.listen(QHostAddress::LocalHost));
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(counting.serverPort());
    const QStringList sources{
        "flowchart TD\n  A[\"<img src='" + base + "label.png'>\"]-->B",
        "%%{init: {\"themeCSS\": \".node rect { fill: url(" + base + "theme.png) }\"}}%%\nflowchart TD\n  A-->B",
        "%%{init: {\"themeVariables\": {\"primaryColor\": \"url(" + base +
            "variable.png)\"}}}%%\nflowchart TD\n  A-->B",
        "---\nconfig:\n  themeCSS: \".node rect { fill: url(" + base + "front.png) }\"\n---\nflowchart TD\n  A-->B",
        "%%{init: {\"flowchart\": {\"htmlLabels\": true}}}%%\nflowchart TD\n  A[\"<img src='" + base +
            "html.png'>\"]-->B",
        "flowchart TD\n  A-->B\n  classDef far fill:url(" + base + "class.png)\n  class A far",
    };
    const QHash<QString, Rendered> pages = renderAll(sources);
    for (const QString& source : sources) {
        SCOPED_TRACE(source.toStdString());
        EXPECT_TRUE(pages.value(source).svg) << pages.value(source).error.toStdString();
        EXPECT_EQ(pages.value(source).refused, 0);
    }
    int requests = 0;
    while (counting.waitForNewConnection(0)) {
        delete counting.nextPendingConnection();
        ++requests;
    }
    EXPECT_EQ(requests, 0);
}

}  // namespace
