// The static-render adapters and the two-choice control, live and static.

#include "OffscreenWindow.h"

#include "HelvaneUI/foundation/FileDrops.h"
#include "HelvaneUI/foundation/SegmentedControlState.h"
#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFont>
#include <QMimeData>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// The look the static tests share. It sets the third flag where the reduced-motion look further
// down sets the fourth; tests that want a live window pass an empty look instead.
OffscreenWindow::Look staticLook() {
    return {true, Scheme::dark, true, false};
}

// The visible text item showing exactly `text` below `root` in the visual tree.
QQuickItem* visibleText(QObject* root, const QString& text) {
    // A null root casts to null too, so a failed lookup by the caller ends here as "not found".
    auto* item = qobject_cast<QQuickItem*>(root);
    if (!item) {
        return nullptr;
    }
    // Depth first, each child before its own children, so the first match in drawing order of the
    // tree wins. The root itself is not tested. The walk uses childItems() because an item's
    // visual parent need not be its QObject parent.
    for (QQuickItem* child : item->childItems()) {
        // The class is matched by name because Qt keeps QQuickText out of its public headers. A
        // text input is a different class and does not match, and an elided text still matches,
        // since its "text" property keeps the whole string.
        if (child->isVisible() && child->inherits("QQuickText") && child->property("text").toString() == text) {
            return child;
        }
        if (QQuickItem* found = visibleText(child, text)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

TEST(AdaptiveTextField, StaticShowsThePlaceholderMutedOrTheTextInPrimary) {
    OffscreenWindow scene(R"(AdaptiveTextField { objectName: "field"; width: 120; placeholder: "Ask privately…" })",
                          200, 40, staticLook());
    QObject* field = scene.find("field");
    ASSERT_TRUE(field);
    QQuickItem* placeholder = visibleText(field, "Ask privately…");
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->property("color").value<QColor>(), Palette::dark().muted);

    // 21 characters repeated 20 times give 420, far more than a field 120 wide can show on one
    // line, so wrapping would push lineCount above 1.
    const QString longText = QString("a very long question ").repeated(20);
    field->setProperty("text", longText);
    // Searched with no event loop turn after the property was set, so the switch from placeholder
    // to text has to happen through bindings at once.
    QQuickItem* typed = visibleText(field, longText);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->property("color").value<QColor>(), Palette::dark().primary);
    EXPECT_EQ(typed->property("lineCount").toInt(), 1) << "a long text stays on one line";
    // 0 is Text.PlainText. The default for a Text is AutoText, which would render markup found in
    // the string, so the component has to set this itself.
    EXPECT_EQ(typed->property("textFormat").toInt(), 0) << "outside text is plain text";
}

TEST(AdaptiveTextField, LiveReturnSubmits) {
    OffscreenWindow scene(R"(AdaptiveTextField { objectName: "field"; width: 120; placeholder: "Ask" })", 200, 40, {});
    QObject* field = scene.find("field");
    ASSERT_TRUE(field);
    // The string form finds the signal by name at run time, which a plain QObject pointer needs.
    // The spy has to exist before the signal fires.
    QSignalSpy submitted(field, SIGNAL(submitted()));
    // Without a name this returns the first item found below the field, so the class check that
    // follows guards against a change in the field's structure.
    auto* input = field->findChild<QQuickItem*>();
    ASSERT_TRUE(input && input->inherits("QQuickTextInput"));
    // Emits the input's own signal rather than sending a Return key, so the test needs no keyboard
    // focus and covers just the step from accepted to submitted.
    QMetaObject::invokeMethod(input, "accepted");
    EXPECT_EQ(submitted.count(), 1);
}

TEST(AdaptiveLazyVStack, StaticBuildsEveryRowLiveOnlyThoseInView) {
    // 60 rows of 20 make 1200 of content for a view 40 high, which shows two whole rows at a time.
    const QByteArray list = R"(
        AdaptiveLazyVStack {
            objectName: "list"; width: 100; height: 40
            model: 60
            delegate: Text { required property int index; objectName: "row"; height: 20; text: "Row " + index
                             textFormat: Text.PlainText }
        }
    )";
    auto rows = [](OffscreenWindow& scene) {
        return int(drawnItemsNamed(scene.find("list"), QStringLiteral("row")).size());
    };
    OffscreenWindow still(list, 100, 40, staticLook());
    EXPECT_EQ(rows(still), 60);
    OffscreenWindow live(list, 100, 40, {});
    // Loose bounds on purpose: a live list may also build some rows just outside its view, so the
    // exact number is not fixed.
    EXPECT_LT(rows(live), 60);
    EXPECT_GT(rows(live), 0);
}

TEST(AdaptiveScroll, StaticShowsTheTopAndCannotScroll) {
    OffscreenWindow scene(R"(AdaptiveScroll { objectName: "scroll"; width: 100; height: 40
                                              Rectangle { width: 100; height: 200 } })",
                          100, 40, staticLook());
    QObject* scroll = scene.find("scroll");
    ASSERT_TRUE(scroll);
    EXPECT_FALSE(scroll->property("interactive").toBool());
    // Qt Quick items paint outside their bounds unless clipped; without this the lower 160 of the
    // 200 high rectangle would spill over whatever lies below.
    EXPECT_TRUE(scroll->property("clip").toBool());
    EXPECT_EQ(scroll->property("contentY").toDouble(), 0);
    EXPECT_EQ(scroll->property("height").toDouble(), 40) << "taller content is cut at the bottom edge";
}

TEST(Spinner, StaticIsAStillTwelvePointArc) {
    OffscreenWindow scene(R"(Spinner { objectName: "spinner" })", 20, 20, staticLook());
    auto* spinner = qobject_cast<QQuickItem*>(scene.find("spinner"));
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->size(), QSizeF(12, 12));
    // QImage equality compares the pixels, so an arc that turned even slightly while the events
    // were drained would fail the comparison.
    const QImage before = scene.grab();
    testsupport::drainEvents();
    EXPECT_EQ(scene.grab(), before);
}

TEST(LiveFileDrop, TakesTheFilesOfADragWithoutItsLinksAndNothingInAStaticRender) {
    EXPECT_EQ(FileDrops::filesAmong({QUrl::fromLocalFile("/tmp/brief.pdf")}),
              QList<QUrl>{QUrl::fromLocalFile("/tmp/brief.pdf")});
    EXPECT_TRUE(FileDrops::filesAmong({}).isEmpty());
    EXPECT_TRUE(FileDrops::filesAmong({QUrl("https://example.com/a.pdf")}).isEmpty());
    // The second and fourth of four URLs survive. The expected list stands in extra parentheses
    // because the macro would otherwise split its arguments at the comma between the braces.
    EXPECT_EQ(FileDrops::filesAmong({QUrl("https://example.com/a.pdf"), QUrl::fromLocalFile("/tmp/a.txt"),
                                     QUrl("data:text/plain,hi"), QUrl::fromLocalFile("/tmp/b c.pdf")}),
              (QList<QUrl>{QUrl::fromLocalFile("/tmp/a.txt"), QUrl::fromLocalFile("/tmp/b c.pdf")}))
        << "the files of a mixed drag, in its order";

    OffscreenWindow still(R"(LiveFileDrop { objectName: "drop"; width: 50; height: 50 })", 50, 50, staticLook());
    EXPECT_FALSE(still.find("drop")->property("enabled").toBool());
    OffscreenWindow live(R"(LiveFileDrop { objectName: "drop"; width: 50; height: 50 })", 50, 50, {});
    EXPECT_TRUE(live.find("drop")->property("enabled").toBool());
}

// Drags carried to the target as the window system hands them over: the
// target lights while a drag with a file hovers, and gets only the files.
TEST(LiveFileDrop, ADragMixingFilesAndLinksDropsItsFiles) {
    // `taken` is whether the target should accept the drag at all; `files` is what its handler
    // should then receive, as URL strings in the order dragged.
    struct Case {
        const char* name;
        QList<QUrl> dragged;
        bool taken;
        QStringList files;
    };
    const QUrl report = QUrl::fromLocalFile(QStringLiteral("/tmp/Quarterly report.pdf"));
    const QUrl notes = QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"));
    const QUrl page(QStringLiteral("https://example.com/page.html"));
    const std::vector<Case> cases{
        {"files alone", {report, notes}, true, {report.toString(), notes.toString()}},
        {"files and links",
         {page, report, QUrl(QStringLiteral("mailto:ada@example.com")), notes},
         true,
         {report.toString(), notes.toString()}},
        {"links alone", {page}, false, {}},
        {"nothing", {}, false, {}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        // A fresh scene for each case starts `calls`, `lit` and `taken` from their initial values.
        // `lit` latches, because `targeted` is already false again by the time the drag is over.
        // The handler copies the URLs to strings so that the test can read them back as a string
        // list.
        OffscreenWindow scene(R"(LiveFileDrop {
            objectName: "drop"; width: 50; height: 50
            property var taken: []
            property int calls: 0
            property bool lit: false
            onTargetedChanged: if (targeted) lit = true
            perform: function(urls) {
                const list = []
                for (let i = 0; i < urls.length; ++i) list.push(urls[i].toString())
                taken = list
                ++calls
                return true
            }
        })",
                              50, 50, {});
        QObject* drop = scene.find("drop");
        // The drag events hold only a pointer to this data, so it has to outlive both the enter
        // and the drop.
        QMimeData data;
        data.setUrls(one.dragged);
        const QPointF middle(25, 25);
        QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Sent to the window, not the item, so Qt Quick's own delivery picks the target under the
        // point. sendEvent returns after the handling, so the state can be read straight away.
        QCoreApplication::sendEvent(scene.window(), &enter);
        EXPECT_EQ(enter.isAccepted(), one.taken);
        EXPECT_EQ(drop->property("targeted").toBool(), one.taken);
        // A drop follows only an accepted enter; a refused drag ends by leaving, and both ways
        // must put the light out.
        if (one.taken) {
            QDropEvent dropped(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(scene.window(), &dropped);
            EXPECT_TRUE(dropped.isAccepted());
        } else {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(scene.window(), &leave);
        }
        EXPECT_FALSE(drop->property("targeted").toBool()) << "the light goes with the drag";
        EXPECT_EQ(drop->property("lit").toBool(), one.taken);
        // One call even when two files are dropped: the handler gets the whole list at once.
        EXPECT_EQ(drop->property("calls").toInt(), one.taken ? 1 : 0);
        EXPECT_EQ(drop->property("taken").toStringList(), one.files);
    }
}

// Neighbouring halves may report the leave before or after the next enter. False names the first
// half and true the second; hovered() gives 1 for the second and -1 for none.
TEST(SegmentedControlState, HoverEndsOnTheHalfEnteredWhateverTheEventOrder) {
    SegmentedControlState leaveFirst;
    leaveFirst.enter(false);
    leaveFirst.leave(false);
    leaveFirst.enter(true);
    EXPECT_EQ(leaveFirst.hovered(), 1);

    SegmentedControlState enterFirst;
    enterFirst.enter(false);
    enterFirst.enter(true);
    // This late leave names a half that is no longer the hovered one, so it must be ignored;
    // clearing the hover here would give -1 instead of 1.
    enterFirst.leave(false);
    EXPECT_EQ(enterFirst.hovered(), 1) << "leaving the first half keeps the second hovered";
    enterFirst.leave(true);
    EXPECT_EQ(enterFirst.hovered(), -1);
}

TEST(SegmentedControlState, HalfLooks) {
    EXPECT_EQ(SegmentedControlState::labelWeight(true), QFont::DemiBold);
    EXPECT_EQ(SegmentedControlState::labelWeight(false), QFont::Medium);
    // Either flag alone is enough for the primary colour; the label is secondary just when both
    // are false.
    EXPECT_EQ(SegmentedControlState::labelColor(false, true), Palette::dark().primary);
    EXPECT_EQ(SegmentedControlState::labelColor(true, false), Palette::dark().primary);
    EXPECT_EQ(SegmentedControlState::labelColor(false, false), Palette::dark().secondary)
        << "the track is dark under every scheme, so are its labels' colours";
    EXPECT_EQ(SegmentedControlState::hoverFillOpacity(false, true), 0.065);
    EXPECT_EQ(SegmentedControlState::hoverFillOpacity(true, true), 0) << "hovering the selected half shows nothing";
    // The thumb is half the track wide: on a track of 200 it starts at 100 for the second half and
    // at 0 for the first.
    EXPECT_EQ(SegmentedControlState::thumbOffset(200, true), 100);
    EXPECT_EQ(SegmentedControlState::thumbOffset(200, false), 0);
}

TEST(NotchSegmentedControl, ThumbCoversTheChosenHalfAndJumpsUnderReducedMotion) {
    // Placed away from the window's corner, where the offscreen pointer rests.
    OffscreenWindow scene(R"(NotchSegmentedControl { objectName: "control"; x: 10; y: 40; width: 206
                                                     title: "Answer as"; first: "Cue"; second: "Words" })",
                          230, 80, {true, Scheme::dark, false, true});
    auto* control = qobject_cast<QQuickItem*>(scene.find("control"));
    ASSERT_TRUE(control);
    EXPECT_GE(control->height(), 31);
    QQuickItem* cue = visibleText(control, "Cue");
    ASSERT_TRUE(cue);
    EXPECT_EQ(cue->property("color").value<QColor>(), Palette::dark().primary);
    EXPECT_EQ(cue->property("font").value<QFont>().weight(), QFont::DemiBold);
    // A hovered half has a primary label as well, so this holds only while the pointer is off the
    // control.
    EXPECT_EQ(visibleText(control, "Words")->property("color").value<QColor>(), Palette::dark().secondary);

    control->setProperty("selection", true);
    // Grabbed right after the selection changed, with no wait for an animation: a thumb that slid
    // could be caught halfway.
    const QImage image = scene.grab();
    // The thumb (38, 38, 41) now lies under the right half; the track
    // (17, 17, 19) shows on the left.
    EXPECT_TRUE(nearColour(image.pixelColor(160, 45), QColor(38, 38, 41), 3))
        << qPrintable(image.pixelColor(160, 45).name());
    // The control spans 10 to 216, so its halves meet at 113, with 160 to the right and 50 to the
    // left. Thumb and track differ by at least 21 in every channel, so a tolerance of 3 cannot
    // take one for the other.
    EXPECT_TRUE(nearColour(image.pixelColor(50, 45), QColor(17, 17, 19), 3))
        << qPrintable(image.pixelColor(50, 45).name());
}
