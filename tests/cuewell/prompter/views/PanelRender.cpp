/*
 * Draws the prompter's QML panel in a real window so that tests can read its pixels back. Building
 * a PanelRender prepares the window's environment, loads the view into it and shows it; pictures
 * are then grabbed, and items looked up, through that window. The free functions search the item
 * tree and count pixels that match a colour or differ between two pictures. The renderer is chosen
 * once per program, before the first test.
 */
#include "PanelRender.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "support/EventLoop.h"
#include "support/QuickRendererChoice.h"
#include "support/SharedQmlEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The panel's renders read their pixels back, drawn by the renderer of this
// run (see `testsupport::chooseQuickRenderer`), chosen before any test runs.
class ChosenQuickRenderer : public ::testing::Environment {
    void SetUp() override { testsupport::chooseQuickRenderer(TAVRO_MESA_SWRAST); }
};

// Initialising this variable is what registers the environment, ahead of main. GoogleTest takes
// ownership of the object, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const chosenQuickRenderer =
    ::testing::AddGlobalTestEnvironment(new ChosenQuickRenderer);

}  // namespace

PanelRender::PanelRender(PrompterViewModel& model, Look look, QSize size)
    : context_(std::make_unique<QQmlContext>(testsupport::sharedQmlEngine().rootContext())) {
    EXPECT_TRUE(Fonts::loadBundledFamily().ok());
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(size);
    window_->setColor(desktop());
    // The notch panel is drawn dark by design and installs no theme: the
    // desktop's scheme must not change it.
    WindowEnvironment* environment = WindowEnvironment::of(window_.get());
    // These are set before the view is created, so its first bindings already see them.
    environment->setColorScheme(look.scheme);
    environment->setStaticRender(look.isStatic);
    environment->setReduceMotion(look.reduceMotion);
    // Synchronous loading matters because readiness is checked straight away; a component still
    // loading would count as a failure.
    QQmlComponent component(&testsupport::sharedQmlEngine(),
                            QUrl(QStringLiteral("qrc:/qt/qml/Cuewell/prompter/views/PrompterView.qml")),
                            QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        ADD_FAILURE() << qPrintable(component.errorString());
        return;
    }
    // The model is set as an initial property, so it is there when the bindings first run. Only
    // its address is passed: it must outlive this object.
    QObject* made =
        component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&model)}}, context_.get());
    EXPECT_TRUE(made) << qPrintable(component.errorString());
    view_ = qobject_cast<QQuickItem*>(made);
    if (view_) {
        // The object parent owns the view and deletes it with the window; the item parent puts it
        // in the scene, where it is drawn and found.
        view_->setParent(window_->contentItem());
        view_->setParentItem(window_->contentItem());
        view_->setSize(QSizeF(size));
    }
    window_->show();
    testsupport::drainEvents();
}

PanelRender::~PanelRender() {
    // The view goes with the window, before the context its bindings use. Both are reset by hand
    // because members would otherwise be destroyed after this body, too late for the garbage
    // collection below.
    window_.reset();
    context_.reset();
    // What the panel's scripts made goes with it (see `sharedQmlEngine`).
    testsupport::sharedQmlEngine().collectGarbage();
}

bool PanelRender::drawsWithOpenGL() {
    return testsupport::drawsWithOpenGL();
}

// Pending events are handled first, so changes a test has just made reach the picture.
QImage PanelRender::grab() {
    testsupport::drainEvents();
    return window_->grabWindow();
}

QQuickItem* PanelRender::find(const char* objectName) const {
    return findItem(window_->contentItem(), objectName);
}

QString PanelRender::keep(const QImage& picture, const QString& name) {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts/prompter-view");
    QDir().mkpath(folder);
    // One picture per renderer.
    const QString path = folder + u'/' + name +
                         (drawsWithOpenGL() ? QStringLiteral("-opengl") : QStringLiteral("-software")) +
                         QStringLiteral(".png");
    EXPECT_TRUE(picture.save(path)) << qPrintable(path);
    return path;
}

QList<PanelRender::NamedLook> PanelRender::everyLook() {
    using Scheme = platform::DesktopAppearance::ColorScheme;
    return {
        {"dark", {Scheme::dark, false}},
        {"light", {Scheme::light, false}},
        {"dark-static", {Scheme::dark, true}},
        {"light-static", {Scheme::light, true}},
    };
}

// GoogleTest allows only letters, digits and underscores in parameter names: "dark-static" becomes
// "dark_static".
std::string PanelRender::testName(const testing::TestParamInfo<NamedLook>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// Goes depth first, so a match deep under one child wins over a later sibling. The starting item
// itself is not tested.
QQuickItem* findItem(QQuickItem* under, const char* name) {
    for (QQuickItem* child : under->childItems()) {
        if (child->objectName() == QLatin1String(name)) {
            return child;
        }
        if (QQuickItem* found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

QList<QQuickItem*> itemsNamed(QQuickItem* under, const char* name) {
    QList<QQuickItem*> found;
    for (QQuickItem* child : under->childItems()) {
        if (child->objectName() == QLatin1String(name)) {
            found.append(child);
        }
        // The search continues below a match too, so nested items of the same name are all listed,
        // parents first.
        found.append(itemsNamed(child, name));
    }
    return found;
}

namespace {

// Channels are compared one by one, bounds included, and alpha is ignored: with a tolerance of 12,
// a red of 128 matches 116 to 140.
bool near(const QColor& one, const QColor& other, int tolerance) {
    return std::abs(one.red() - other.red()) <= tolerance && std::abs(one.green() - other.green()) <= tolerance &&
           std::abs(one.blue() - other.blue()) <= tolerance;
}

}  // namespace

int pixelsNear(const QImage& picture, const QColor& colour, int tolerance) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (near(picture.pixelColor(x, y), colour, tolerance)) {
                ++count;
            }
        }
    }
    return count;
}

int pixelsApart(const QImage& one, const QImage& other, int tolerance) {
    // A size mismatch fails the test without stopping it, so the loops keep to the area both
    // pictures share.
    EXPECT_EQ(one.size(), other.size());
    int count = 0;
    for (int y = 0; y < std::min(one.height(), other.height()); ++y) {
        for (int x = 0; x < std::min(one.width(), other.width()); ++x) {
            if (!near(one.pixelColor(x, y), other.pixelColor(x, y), tolerance)) {
                ++count;
            }
        }
    }
    return count;
}
