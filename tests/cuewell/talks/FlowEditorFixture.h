#pragma once

// The flow editor's model over a flow run opened on the test's talk, and
// the scene a test draws it in.

#include "Cuewell/talks/views/FlowEditorModel.h"
#include "FlowRunFixture.h"
#include "SetupScene.h"

#include <QByteArrayView>
#include <QImage>
#include <QQuickItem>

#include <memory>

namespace flowfixture {

// The tooltip attached to an item, as QML made it; none when it has none.
inline QObject* tooltipOf(QQuickItem* item) {
    for (QObject* child : item->children()) {
        if (QByteArrayView(child->metaObject()->className()) == "QQuickToolTipAttached") {
            return child;
        }
    }
    return nullptr;
}

// The ring round a control that has the keyboard, as drawn: the bright
// pixels of the picture in the band just outside the control's rectangle
// (in the picture's pixels), where nothing else is drawn.
inline int ringPixels(const QImage& picture, const QRectF& control) {
    const QRect band = control.adjusted(-4, -4, 4, 4).toAlignedRect();
    int bright = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            if (!control.adjusted(-1, -1, 1, 1).contains(QPointF(x + 0.5, y + 0.5)) &&
                qGray(picture.pixel(x, y)) > 120) {
                ++bright;
            }
        }
    }
    return bright;
}

class FlowEditorFixture : public FlowRunFixture {
protected:
    void TearDown() override {
        scene.reset();
        editor.reset();
        FlowRunFixture::TearDown();
    }
    // The talk of those lines and the editor over it; each hand-over to the
    // prompter ("Full screen") counts in `rehearsals`.
    void make(const QList<Beat>& beats) {
        talk(beats);
        open();
        editor = std::make_unique<FlowEditorModel>(std::move(run), nullptr, [this] { ++rehearsals; });
    }
    FlowRun& flowRun() { return editor->run(); }
    // Once the editor's list, shown in the scene, has stopped scrolling to
    // its current line, so that its rows stand where they are drawn.
    void listSettled() {
        QObject* following = scene->root()->findChild<QObject*>(u"following"_s);
        ASSERT_TRUE(following);
        ASSERT_TRUE(testsupport::runUntil([&] { return !following->property("running").toBool(); }));
    }
    // Once the editor shown in the scene has taken the keyboard from every
    // line as it does when its window opens, so that it takes it from
    // none the test gave it to.
    void focusCleared() {
        QObject* clearing = scene->root()->findChild<QObject*>(u"focusClearing"_s);
        ASSERT_TRUE(clearing);
        ASSERT_TRUE(testsupport::runUntil([&] { return !clearing->property("running").toBool(); }));
    }

    std::unique_ptr<FlowEditorModel> editor;
    std::unique_ptr<SetupScene> scene;
    int rehearsals = 0;
};

}  // namespace flowfixture
