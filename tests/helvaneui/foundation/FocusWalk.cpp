/*
 * Moves the keyboard through a QQuickWindow with a Tab press the caller supplies, reads the focus
 * item once the key's release has arrived, and judges rings and carets by comparing a picture with
 * an earlier one. The walk gathers one Stop per new focus item, and the expectations are then made
 * on that finished list. For a single text field the order is to tab to it, look for its caret and
 * then type, since the later steps work on the input the first one returned. Key presses and
 * pictures come in as functions, so nothing here depends on how the window is shown. The two
 * tables at the end hold the QML such runs load.
 */
#include "FocusWalk.h"

#include "support/EventLoop.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace focuswalk {
namespace {

// Whether a pixel of the ring stands apart from what was there before.
bool unlike(QRgb now, QRgb before) {
    // The differences of the three colour channels are summed and alpha is left out. A change of
    // 12 in each channel gives 36 and counts; a change of 35 in one channel alone does not.
    return std::abs(qRed(now) - qRed(before)) + std::abs(qGreen(now) - qGreen(before)) +
               std::abs(qBlue(now) - qBlue(before)) >=
           36;
}

// The share of the ring's four sides (its top, bottom, left and right
// middles, on the outline whatever its corners) that the picture draws
// unlike the one before the keyboard came: a side counts where its outer
// band, as wide as the ring's line, holds pixels unlike before.
double sidesDrawn(const QImage& now, const QImage& before, QRect ring) {
    // The ring's scene coordinates are used directly as pixel positions, so both pictures need one
    // pixel per scene unit with the window's corner at 0, 0. QRect's bottom() is its last row: a
    // ring with top 10 and height 30 has bottom 39, and its lower band covers rows 37 to 39.
    const QPoint middle = ring.center();
    // Each side's band: 5 pixels along the side, 3 deep from the outer edge.
    const QList<QRect> bands{QRect(middle.x() - 2, ring.top(), 5, 3), QRect(middle.x() - 2, ring.bottom() - 2, 5, 3),
                             QRect(ring.left(), middle.y() - 2, 3, 5), QRect(ring.right() - 2, middle.y() - 2, 3, 5)};
    int drawn = 0;
    for (const QRect& band : bands) {
        int unlikePixels = 0;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x) {
                // A pixel outside either picture counts as unchanged, so a side of the ring that
                // lies beyond the window's edge is not taken as drawn.
                if (now.rect().contains(x, y) && before.rect().contains(x, y)) {
                    unlikePixels += unlike(now.pixel(x, y), before.pixel(x, y));
                }
            }
        }
        // Three of a band's 15 pixels are enough: a line one pixel thick along a side crosses five
        // of them, while one or two stray pixels do not make a side.
        drawn += unlikePixels >= 3;
    }
    return drawn / 4.0;
}

// Counts the Tab keys the window has had let go of: the keyboard moved on
// a press, so once its key was let go the move is done.
class TabsLetGo : public QObject {
public:
    // The window must outlive this object, as the destructor calls it to take the filter off
    // again.
    explicit TabsLetGo(QQuickWindow& window) : window_(window) { window_.installEventFilter(this); }
    ~TabsLetGo() override { window_.removeEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A key held down can send releases marked as auto-repeat; leaving them out keeps the
        // count at one for each real Tab.
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab &&
            !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            ++count_;
        }
        // False passes the event on, so the window handles its keys as if nobody were counting.
        return false;
    }

private:
    QQuickWindow& window_;
    int count_ = 0;
};

QString nameOf(const QQuickItem* item) {
    if (!item) {
        return u"nothing"_s;
    }
    return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName();
}

// The objectName of the item or of the nearest one round it that has one.
QString namedAround(const QQuickItem* item) {
    // The search starts at the item itself, so its own objectName wins over that of anything round
    // it.
    for (const QQuickItem* around = item; around; around = around->parentItem()) {
        if (!around->objectName().isEmpty()) {
            return around->objectName();
        }
    }
    return nameOf(item);
}

// Looks at direct child items only, so a ring deeper inside is credited to the nested item that
// holds it and not to the outer one.
QQuickItem* ringOf(const QQuickItem* button) {
    for (QQuickItem* child : button->childItems()) {
        if (child->objectName() == u"focusRing"_s) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

// Climbs from the focus item, itself included, to the nearest item with a ring, because the
// keyboard may be on a part inside the button.
QQuickItem* ringedButtonOf(QQuickItem* focused) {
    for (QQuickItem* item = focused; item; item = item->parentItem()) {
        if (ringOf(item)) {
            return item;
        }
    }
    return nullptr;
}

QList<Stop> walk(QQuickWindow& window, const std::function<void()>& pressTab, const std::function<QImage()>& picture,
                 int mostStops) {
    // One picture from before the first Tab serves as the baseline for all stops. Anything else
    // that changes under a ring's outline during the walk would count as ring too.
    const QImage before = picture();
    QList<Stop> stops;
    QQuickItem* first = nullptr;
    TabsLetGo tabs(window);
    for (int step = 0; step < mostStops; ++step) {
        QQuickItem* was = window.activeFocusItem();
        // Read before the press, because the release may already have been counted when pressTab
        // returns.
        const int letGo = tabs.count();
        pressTab();
        // If the release does not arrive before the wait gives up, the walk ends with the stops
        // gathered so far; buttons missed that way show up when the names are checked.
        if (!testsupport::runUntil([&] { return tabs.count() > letGo; })) {
            break;
        }
        QQuickItem* focused = window.activeFocusItem();
        // Ends when focus is lost, when Tab did not move it, or when it is back at the start. With
        // buttons A, B and C the focus goes A, B, C, A and the list holds A, B, C. A loop that
        // returns to B instead of A is ended only by mostStops.
        if (!focused || focused == was || focused == first) {
            break;
        }
        if (!first) {
            first = focused;
        }
        QQuickItem* button = ringedButtonOf(focused);
        Stop stop;
        // The test goes by class name, which avoids including Qt's private headers for these two
        // types.
        stop.isText = focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit");
        // A ringed item gives the stop its name even when a text input inside it has the keyboard.
        stop.name = button ? nameOf(button) : stop.isText ? namedAround(focused) : nameOf(focused);
        stop.hasRing = button != nullptr;
        if (button) {
            QQuickItem* ring = ringOf(button);
            stop.ringVisible = ring->isVisible();
            stop.ringArea = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height())).toAlignedRect();
            // The picture is taken after the focus has moved, and only for a stop with a ring;
            // other stops keep ringDrawn at 0.
            stop.ringDrawn = sidesDrawn(picture(), before, stop.ringArea);
        }
        stops.append(stop);
    }
    return stops;
}

void expectRingsAtEveryStop(const QList<Stop>& stops, const QList<QString>& reaches) {
    QStringList reached;
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name.toStdString());
        reached << stop.name;
        if (stop.isText) {
            continue;
        }
        // ASSERT_TRUE returns from this function, so after a stop without a ring neither the later
        // stops nor the expected names are checked.
        ASSERT_TRUE(stop.hasRing) << "the keyboard is on something that draws no ring";
        EXPECT_TRUE(stop.ringVisible);
        // The share moves in steps of a quarter, so 0.75 asks for three of the four sides.
        EXPECT_GE(stop.ringDrawn, 0.75) << "the ring shows round the button";
    }
    // Order and repeats do not matter here, and extra stops are accepted. An empty walk fails once
    // for each expected name.
    for (const QString& name : reaches) {
        EXPECT_TRUE(reached.contains(name)) << name.toStdString() << " in " << reached.join(u", "_s).toStdString();
    }
}

QQuickItem* tabToField(QQuickWindow& window, const std::function<void()>& pressTab, const QString& field,
                       int mostStops) {
    TabsLetGo tabs(window);
    for (int step = 0; step < mostStops; ++step) {
        const int letGo = tabs.count();
        pressTab();
        if (!testsupport::runUntil([&] { return tabs.count() > letGo; })) {
            return nullptr;
        }
        QQuickItem* focused = window.activeFocusItem();
        // Only single-line inputs are accepted, although walk also treats QQuickTextEdit as text.
        // An input without an objectName matches through the nearest named item round it, but one
        // with a different name of its own does not.
        if (focused && focused->inherits("QQuickTextInput") && namedAround(focused) == field) {
            return focused;
        }
    }
    return nullptr;
}

bool caretShown(QQuickItem* input, const std::function<QImage()>& picture, const QImage& before) {
    // cursorVisible stays true while the caret blinks, so it tells only that the caret is switched
    // on; the pictures below have to show it.
    if (!input->property("cursorVisible").toBool()) {
        return false;
    }
    // The rectangle is widened by one column on each side, so a caret one pixel wide at column 10
    // is looked for in columns 9 to 11.
    const QRect caret =
        input->mapRectToScene(input->property("cursorRectangle").toRectF()).toAlignedRect().adjusted(-1, 0, 1, 0);
    // At least half the caret's rows show it: a caret, not a stray pixel.
    return testsupport::runUntil([&] {
        // A new picture on each try, because a single one may fall in the dark half of a blink.
        const QImage now = picture();
        int rowsShown = 0;
        for (int y = caret.top(); y <= caret.bottom(); ++y) {
            bool shown = false;
            // Stops at the first differing pixel, so a row counts once however wide the caret is.
            for (int x = caret.left(); x <= caret.right() && !shown; ++x) {
                shown = now.rect().contains(x, y) && before.rect().contains(x, y) &&
                        unlike(now.pixel(x, y), before.pixel(x, y));
            }
            rowsShown += shown;
        }
        // A caret 16 rows high needs 8 rows shown, one of 17 needs 9.
        return rowsShown * 2 >= caret.height();
    });
}

bool takesTyping(QQuickItem* input, const std::function<void()>& typeAda) {
    QQuickItem* field = input->parentItem();
    std::unique_ptr<QSignalSpy> edits;
    // The signal is looked up first, so a spy is made only where the parent item has it; a null
    // spy later means that only the input's own text can prove the typing.
    if (field && field->metaObject()->indexOfSignal("edited(QString)") >= 0) {
        edits = std::make_unique<QSignalSpy>(field, SIGNAL(edited(QString)));
    }
    // Typing starts after the spy is connected, or the first edits would be missed.
    typeAda();
    return testsupport::runUntil([&] {
        if (input->property("text").toString().contains(u"Ada"_s)) {
            return true;
        }
        if (!edits) {
            return false;
        }
        // Each edit the field reports ends with the key just typed, whether
        // the owner took the edits before it or not.
        QString keys;
        // If the owner keeps the text, the edits are "A", "Ad", "Ada"; if it drops each one, they
        // are "A", "d", "a". The last letters give "Ada" both ways. This relies on the caret being
        // at the end of the text.
        for (const QList<QVariant>& edit : std::as_const(*edits)) {
            keys += edit.value(0).toString().right(1);
        }
        return keys.endsWith(u"Ada"_s);
    });
}

// Stands in the namespace of its argument's type, where googletest finds it by argument-dependent
// lookup.
void PrintTo(const ModuleView& view, std::ostream* out) {
    *out << view.module;
}

void PrintTo(const TextFieldView& view, std::ostream* out) {
    *out << view.name;
}

// The list is built on the first call and lives until the program ends, so it is ready even when
// test suites are registered during static initialisation. The module name becomes part of a
// test's name and of a picture's file name, so it must be unique and made of letters, digits or
// underscores.
const QList<ModuleView>& moduleViews() {
    static const QList<ModuleView> views{
        {"foundation",
         R"(Column { x: 20; y: 20; spacing: 18
                Row { spacing: 16
                    StyledButton { objectName: "open"; buttonStyle: ButtonKinds.Secondary; text: "Open" }
                    StyledButton { objectName: "addTo"; buttonStyle: ButtonKinds.Chip; text: "Add to"; symbol: "plus" }
                }
                NotchSegmentedControl { width: 220; title: "Shape"; first: "Notch"; second: "Island" }
            })",
         QSize(320, 140),
         {u"open"_s, u"addTo"_s}},
        {"activity", R"(CalendarMonthView { x: 12; y: 12; width: 420 })", QSize(470, 560), {u"calendarToday"_s}},
        {"bubbles",
         R"(TrayBubbleCell { x: 20; y: 20; width: 90; path: "/nowhere/notes.txt" })",
         QSize(140, 140),
         {u"trayRemove"_s, u"trayAttach"_s}},
        {"canvas",
         R"(CodeBlock { x: 16; y: 16; width: 360; language: "cpp"; code: "int main() { return 0; }" })",
         QSize(392, 160),
         {u"codeCopy"_s}},
        {"conversation",
         R"(Row { x: 20; y: 20; spacing: 16
                ShellPlusMenu { objectName: "plus" }
                ChoiceChip { objectName: "aiChip"; menuName: "aiMenu"; text: "Auto"; firstTitle: "Auto"; titles: ["Claude", "Codex"] }
                ComposerSendButton { objectName: "send"; empty: false }
            })",
         QSize(320, 80),
         {u"plus"_s, u"aiChip"_s, u"send"_s}},
        {"phone",
         R"(Column { x: 20; y: 20; spacing: 18
                GlassIconButton { objectName: "glass"; symbol: "plus"; label: "Add" }
                PhoneSegmented { objectName: "segmented"; width: 240; options: ["Day", "Week"]; selection: "Day" }
            })",
         QSize(300, 160),
         {u"glass"_s, u"segmented"_s}},
        {"projects",
         R"(Column { x: 20; y: 20; spacing: 18
                Row { spacing: 12
                    PageChip { objectName: "daily"; label: "Daily"; marked: true }
                    PageChip { objectName: "weekly"; label: "Weekly" }
                    SharingStepButton { objectName: "step"; symbol: "plus"; accessibleName: "More" }
                }
                ProjectCard { objectName: "card"; width: 220; card: ({ id: "atlas", name: "Atlas" }) }
            })",
         QSize(300, 260),
         {u"daily"_s, u"weekly"_s, u"step"_s, u"card"_s}},
        {"results",
         R"(Column { x: 20; y: 20; spacing: 18
                CopyReplyButton {}
                DiagnosticsDisclosure { width: 300 }
            })",
         QSize(340, 140),
         {u"copyReply"_s, u"diagnosticsToggle"_s}},
        {"shell",
         R"(Row { x: 20; y: 20; spacing: 16
                IconButton { objectName: "icon"; symbol: "plus"; label: "Add" }
                ShellTextButton { objectName: "text"; title: "Open all"; symbol: "chevron.right" }
                ChatCapsuleButton { objectName: "capsule"; symbol: "plus"; title: "New chat" }
            })",
         QSize(360, 80),
         {u"icon"_s, u"text"_s, u"capsule"_s}},
        {"welcome",
         R"(Row { x: 20; y: 20; spacing: 16
                WelcomeTextButton { objectName: "later"; text: "Later" }
                PillSwitch { objectName: "pill" }
            })",
         QSize(240, 80),
         {u"later"_s, u"pill"_s}},
        {"widgets",
         R"(NotesWidget { id: notes; x: 16; y: 16; width: 260; Component.onCompleted: notes.model.draft = "Call Ada" })",
         QSize(292, 200),
         {u"notesAdd"_s, u"notesField"_s}},
    };
    return views;
}

// The same rules hold for name here. The field must equal the name that namedAround finds for the
// input, or tabToField passes it by. The "welcome" entry writes each edit back to its own text, so
// it plays the owner of the field as well.
const QList<TextFieldView>& textFieldViews() {
    static const QList<TextFieldView> views{
        {"notes", R"(NotesWidget { x: 16; y: 16; width: 260 })", QSize(292, 200), u"notesField"_s},
        {"todo", R"(TodoView { x: 16; y: 16; width: 320 })", QSize(352, 260), u"todoField"_s},
        {"scope", R"(ScopePopoverList { x: 16; y: 16; width: 260 })", QSize(292, 200), u"scopeSearch"_s},
        {"history", R"(HistoryList { x: 16; y: 16; width: 320; height: 240 })", QSize(352, 272),
         u"historySearchField"_s},
        {"composer", R"(GlobalComposer { x: 16; y: 16; width: 420 })", QSize(452, 200), u"composerField"_s},
        {"welcome",
         R"(WelcomeField { id: welcome; objectName: "welcomeField"; x: 16; y: 16; width: 260; placeholder: "Your name"
                           onEdited: typed => welcome.text = typed })",
         QSize(292, 80), u"welcomeField"_s},
        {"phoneComposer", R"(PhoneComposer { x: 16; y: 16; width: 340 })", QSize(372, 120), u"phoneComposerField"_s},
        {"phoneTeam", R"(PhoneTeamScreen { width: 390; height: 600 })", QSize(390, 600), u"phoneTeamSearchField"_s},
        {"workspace", R"(WorkspaceView { x: 16; y: 16; width: 420; height: 320 })", QSize(452, 352),
         u"projectSearch"_s},
        {"inbox", R"(ReadyInboxView { x: 16; y: 16; width: 420; height: 320 })", QSize(452, 352), u"inboxSearch"_s},
    };
    return views;
}

}  // namespace focuswalk
