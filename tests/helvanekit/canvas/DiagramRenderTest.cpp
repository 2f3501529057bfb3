#include "HelvaneKit/contracts/WireReader.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct Rendered {
    bool svg = false;
    QString error;
    qint64 scripts = 0;
    bool injected = false;
    QString text;
    qint64 refused = -1;
};

// Draws the page of the source in a real web engine with real Mermaid,
// offline, in a child process.
Rendered render(const QString& source) {
    QProcess renderer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The web engine's own shutdown trips the sanitizers in code that is not
    // ours; the renderer only hosts the page.
    environment.insert("ASAN_OPTIONS",
                       environment.value("ASAN_OPTIONS") + ":new_delete_type_mismatch=0:detect_leaks=0");
    renderer.setProcessEnvironment(environment);
    renderer.start(TAVRO_DIAGRAM_RENDERER, {TAVRO_MERMAID_SCRIPT, source});
    renderer.closeWriteChannel();
    EXPECT_TRUE(renderer.waitForFinished(120000));
    EXPECT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
    const platform::Result<WireValue> report = WireReader::read(renderer.readAllStandardOutput().trimmed());
    if (!report.ok() || report->kind() != WireValue::Kind::object) {
        ADD_FAILURE() << "no report from the renderer";
        return {};
    }
    const auto member = [&report](QStringView key) { return report->find(key); };
    return Rendered{member(u"svg")->toBool(),      member(u"error")->toString(), member(u"scripts")->toInteger(),
                    member(u"injected")->toBool(), member(u"text")->toString(),  member(u"refused")->toInteger()};
}

TEST(DiagramRender, FlowchartBecomesAnSvg) {
    const Rendered page = render("flowchart TD\n  Start-->Done");
    EXPECT_TRUE(page.svg);
    EXPECT_EQ(page.error, "");
    EXPECT_TRUE(page.text.contains("Start"));
    EXPECT_EQ(page.refused, 0);
}

TEST(DiagramRender, BrokenSourceIsReported) {
    const Rendered page = render("flowchart TD; A-->");
    EXPECT_TRUE(page.error.startsWith("Diagram: ")) << page.error.toStdString();
}

TEST(DiagramRender, MarkupInTheSourceStaysText) {
    const Rendered page = render("</div><script>window.injected=1</script>");
    EXPECT_FALSE(page.injected);
    EXPECT_EQ(page.scripts, 1);
    EXPECT_TRUE(page.text.contains("</div><script>window.injected=1</script>")) << page.text.toStdString();
    EXPECT_TRUE(page.error.startsWith("Diagram: "));
}

}  // namespace
