// Renders diagram pages in the product's web sandbox (Platform/web: its
// offline profile and interceptor, its page document and the one script
// that carries the bridge and Mermaid), one after the other in one web
// view, and prints what each page shows as one JSON object per line, in the
// order of the sources: whether an SVG was drawn, the error element's text,
// how many script elements the document holds, whether markup in the
// source ran (it sets window.injected), the page's text, and how many of
// the page's requests the interceptor refused.
//
// Usage: DiagramRenderer <mermaid.min.js> <diagram source>...

#include "HelvaneKit/canvas/Diagram.h"
#include "Platform/web/SandboxPage.h"
#include "Platform/web/SandboxView.h"
#include "Platform/web/WebEngine.h"
#include "Platform/webengine/WebEngineStart.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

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
    platform::WebEngineStart::initialize();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication application(argc, argv);

    QFile library(QString::fromLocal8Bit(argv[1]));
    if (!library.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const QString mermaid = QString::fromUtf8(library.readAll());

    QQmlEngine engine;
    QQuickWindow window;
    window.resize(640, 480);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem { width: 640; height: 480 }\n", QUrl());
    std::unique_ptr<QQuickItem> host(qobject_cast<QQuickItem*>(component.create()));
    host->setParentItem(window.contentItem());
    window.show();
    const std::unique_ptr<platform::SandboxView> made = platform::WebEngine::makeSandbox(host.get());
    if (!made) {
        std::fprintf(stderr, "no web view\n");
        return 2;
    }
    platform::SandboxView& sandbox = *made;
    sandbox.setCreationScript(platform::SandboxPage::documentCreationSource(mermaid));
    int refused = 0;
    QObject::connect(&sandbox, &platform::SandboxView::requestRefused, [&] { ++refused; });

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
        refused = 0;
        deadline.start(60000);
        sandbox.load(platform::SandboxPage::document(Diagram::page(sources.at(current))));
    };
    QObject::connect(&poll, &QTimer::timeout, &sandbox, [&] {
        const qsizetype probed = current;
        sandbox.run(QString::fromUtf8(probe), [&, probed](const QVariant& result) {
            if (probed != current || !result.isValid() || result.isNull()) {
                return;
            }
            QJsonObject report = QJsonObject::fromVariantMap(result.toMap());
            report.insert(QStringLiteral("refused"), refused);
            std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
            std::fflush(stdout);
            drawNext();
        });
    });
    QObject::connect(&sandbox, &platform::SandboxView::loaded, &sandbox, [&](bool) { poll.start(50); });

    QTimer::singleShot(0, &sandbox, drawNext);
    return application.exec();
}
