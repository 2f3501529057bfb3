// The quick notes widget in a real window on the test's own X server under
// openbox, drawn by OpenGL: a note typed into its field through XTest and
// sent with Return is added, saved and shown, and the field empties.

#include "OffscreenWindow.h"
#include "RealWindow.h"

#include "HelvaneUI/widgets/NotesModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The pixels of a picture of the dark field drawn in near-white: the typed
// text, which the muted placeholder and the caret alone do not come near.
int brightPixels(const QImage& picture) {
    int bright = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            bright += QColor(picture.pixel(x, y)).lightness() > 200 ? 1 : 0;
        }
    }
    return bright;
}

constexpr int typedText = 60;

}  // namespace

TEST(NotesWindow, ANoteTypedAndSentWithReturnIsAddedAndSaved) {
    walk::Desktop& desktop = realwindow::desktop();
    QList<QList<QuickNote>> saved;
    CanvasProvider provider;
    provider.saveNotes = [&saved](const QList<QuickNote>& notes) { saved.append(notes); };
    realwindow::RealView window("NotesWidget { objectName: \"widget\"; x: 20; y: 20; width: 280 }", QSize(320, 220),
                                u"Quick notes"_s, [&provider](QQuickItem& root) {
                                    root.findChild<QObject*>(u"widget"_s)
                                        ->setProperty("context", QVariant::fromValue(CanvasContext(provider, {}, {})));
                                });
    auto* widget = qobject_cast<QQuickItem*>(window.find("widget"));
    auto* model = widget->property("model").value<NotesModel*>();

    auto* field = widget->findChild<QQuickItem*>(u"notesField"_s);
    desktop.click(window.onScreen(field, {field->width() / 2, field->height() / 2}));
    ASSERT_TRUE(testsupport::runUntil([&] {
        QQuickItem* focused = window.view()->activeFocusItem();
        return focused != nullptr && field->isAncestorOf(focused);
    })) << "a click in the field gives it the keyboard";
    // What the screen shows of the field, to see the typing land in it.
    const QRect onScreen(window.onScreen(field, {0, 0}), field->size().toSize());
    EXPECT_LT(brightPixels(desktop.picture().copy(onScreen)), typedText);
    desktop.type(u"Call the dentist"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return model->draft() == u"Call the dentist"; }))
        << model->draft().toStdString();
    EXPECT_TRUE(model->canAdd());
    QImage typed;
    ASSERT_TRUE(testsupport::runUntil([&] {
        typed = desktop.picture();
        return brightPixels(typed.copy(onScreen)) > typedText;
    })) << "the typed text shows in the field";
    desktop.key(u"Return"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return !saved.isEmpty(); }));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().size(), 1);
    EXPECT_EQ(saved.first().first().text, u"Call the dentist");
    EXPECT_EQ(model->draft(), u"");
    EXPECT_EQ(field->property("text").toString(), u"") << "the field empties";
    ASSERT_TRUE(testsupport::runUntil([&] { return drawnItemsNamed(widget, u"notesRow"_s).size() == 1; }));
    ASSERT_TRUE(testsupport::runUntil([&] { return brightPixels(desktop.picture().copy(onScreen)) < typedText; }))
        << "the field shows its placeholder again";

    // The field takes typing again after a note was added.
    desktop.type(u"Then the bank"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return model->draft() == u"Then the bank"; }))
        << model->draft().toStdString();
    ASSERT_TRUE(testsupport::runUntil([&] { return brightPixels(desktop.picture().copy(onScreen)) > typedText; }));
    EXPECT_TRUE(typed.save(testsupport::artefactPath(u"helvaneui-widgets"_s, u"notes-window-typed"_s)));
    EXPECT_TRUE(desktop.picture().save(testsupport::artefactPath(u"helvaneui-widgets"_s, u"notes-window"_s)));
}
