// Renders diagram pages the way the web sandbox does (Mermaid added as a
// user script at document start in the main frame), one after the other in
// one web engine, and prints what each page shows as one JSON object per
// line, in the order of the sources: whether an SVG was drawn, the error
// element's text, how many script elements the document holds, whether
// markup in the source ran (it sets window.injected), the page's text, and
// how many network requests the page made were refused (all of them are,
// but those to a server on 127.0.0.1, which a test counts itself).
//
// Usage: DiagramRenderer <mermaid.min.js> <diagram source>...

#include "HelvaneKit/canvas/Diagram.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestInterceptor>

#include <cstdio>

namespace {

class RefuseNetwork : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QString scheme = info.requestUrl().scheme();
        // A test's counting server on this computer is let through, so a
        // request the page itself did not stop reaches it.
        if (info.requestUrl().host() == QStringLiteral("127.0.0.1")) {
            return;
        }
        if (scheme != QStringLiteral("data") && scheme != QStringLiteral("about")) {
            info.block(true);
            ++refused;
        }
    }
    int refused = 0;
};

const char* const probe = R"((function(){
  var svg = document.querySelector('.mermaid svg');
  var err = document.getElementById('err');
  var failed = err && err.textContent.length > 0;
  if (!svg && !failed) { return null; }
  return {svg: !!svg, error: err ? err.textContent : '', scripts: document.scripts.length,
          injected: window.injected === 1, text: document.body.innerText};
})())";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: DiagramRenderer <mermaid.min.js> <diagram source>...\n");
        return 2;
    }
    // Chromium's own sandbox needs user namespaces the test machines may not
    // give; the page is our own and the network is refused.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-proxy-server");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);

    QFile library(QString::fromLocal8Bit(argv[1]));
    if (!library.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    QWebEngineProfile profile;
    RefuseNetwork interceptor;
    profile.setUrlRequestInterceptor(&interceptor);
    QWebEnginePage page(&profile);

    QWebEngineScript mermaid;
    mermaid.setName(QStringLiteral("mermaid"));
    mermaid.setSourceCode(QString::fromUtf8(library.readAll()));
    mermaid.setInjectionPoint(QWebEngineScript::DocumentCreation);
    mermaid.setWorldId(QWebEngineScript::MainWorld);
    mermaid.setRunsOnSubFrames(false);
    page.scripts().insert(mermaid);

    QStringList sources;
    for (int i = 2; i < argc; ++i) {
        sources.append(QString::fromLocal8Bit(argv[i]));
    }
    // The page being drawn; a probe sent while an earlier page showed
    // answers for that page and is ignored.
    qsizetype current = -1;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &application, [&] {
        std::fprintf(stderr, "page %lld drew nothing in time\n", static_cast<long long>(current + 1));
        application.exit(1);
    });
    QTimer poll;
    const auto drawNext = [&] {
        poll.stop();
        if (++current == sources.size()) {
            application.exit(0);
            return;
        }
        interceptor.refused = 0;
        deadline.start(60000);
        page.setHtml(Diagram::page(sources.at(current)), QUrl(QStringLiteral("about:blank")));
    };
    QObject::connect(&poll, &QTimer::timeout, &page, [&] {
        const qsizetype probed = current;
        page.runJavaScript(QString::fromUtf8(probe), [&, probed](const QVariant& result) {
            if (probed != current || !result.isValid() || result.isNull()) {
                return;
            }
            QJsonObject report = QJsonObject::fromVariantMap(result.toMap());
            report.insert(QStringLiteral("refused"), interceptor.refused);
            std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
            std::fflush(stdout);
            drawNext();
        });
    });
    QObject::connect(&page, &QWebEnginePage::loadFinished, &page, [&](bool) { poll.start(50); });

    QTimer::singleShot(0, &page, drawNext);
    return application.exec();
}
