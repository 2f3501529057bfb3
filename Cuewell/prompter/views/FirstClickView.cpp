#include "Cuewell/prompter/views/FirstClickView.h"

#include "Cuewell/prompter/views/PanelOutline.h"
#include "Cuewell/prompter/views/PrompterViewsLogging.h"
#include "Platform/app/NotchPanelWindow.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>

FirstClickView::FirstClickView(platform::NotchPanelWindow& window) : window_(window) {}

FirstClickView::~FirstClickView() {
    // The view goes before the engine that made it.
    root_.reset();
}

QQuickItem* FirstClickView::host(const QUrl& qml, const QVariantMap& properties) {
    root_.reset();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(engine_.get(), qml, QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        qCWarning(prompterViews) << "A notch panel's view did not load:" << component.errorString();
        return nullptr;
    }
    QObject* made = component.createWithInitialProperties(properties);
    root_.reset(qobject_cast<QQuickItem*>(made));
    if (!root_) {
        delete made;
        qCWarning(prompterViews) << "A notch panel's view did not load:" << component.errorString();
        return nullptr;
    }
    root_->setParentItem(window_.panelItem());
    QQmlProperty(root_.get(), QStringLiteral("anchors.fill")).write(QVariant::fromValue(window_.panelItem()));
    // The window is drawn on the screen only inside the panel's outline
    // where no compositing manager shows what lies beneath it.
    if (auto* outline = root_->findChild<PanelOutline*>(QStringLiteral("outline"))) {
        QObject::connect(outline, &PanelOutline::polygonChanged, root_.get(),
                         [this, outline] { window_.setDrawnOutline(outline, outline->polygon()); });
        // From the first frame on: a resting panel's outline may be empty
        // from the start and never change before the window shows.
        window_.setDrawnOutline(outline, outline->polygon());
    }
    return root_.get();
}
