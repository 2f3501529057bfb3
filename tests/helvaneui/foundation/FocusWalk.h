#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <ostream>

class QQuickItem;
class QQuickWindow;

// Tab walked through a view, as a keyboard user reaches its buttons: at
// every stop the button the keyboard is on, whether its ring is shown and
// how much of the ring's outline the picture shows against the picture
// taken before the keyboard came.
namespace focuswalk {

// A representative view of one module of the library, with the buttons it
// puts in the Tab order.
struct ModuleView {
    const char* module;
    QByteArray items;
    QSize size;
    // The objectNames of buttons the walk must reach (it may reach more).
    QList<QString> reaches;
};

// One view of every module.
const QList<ModuleView>& moduleViews();

// A view of the library with a text field a user types in, named by the
// objectName of the field (or of the view that holds it).
struct TextFieldView {
    const char* name;
    QByteArray items;
    QSize size;
    QString field;
};

// Every view of the library with a field to type in.
const QList<TextFieldView>& textFieldViews();

// Names a view in a test's report.
void PrintTo(const TextFieldView& view, std::ostream* out);

// Names a view in a test's report by its module.
void PrintTo(const ModuleView& view, std::ostream* out);

struct Stop {
    // The button's objectName, or its type where it has none; for a text
    // field the objectName of the nearest item round it that has one.
    QString name;
    // A text field, which shows the keyboard by its caret.
    bool isText = false;
    // The button that has the keyboard carries a ring.
    bool hasRing = false;
    bool ringVisible = false;
    // The share (0 to 1) of the ring's four sides drawn unlike the picture
    // taken before the keyboard came.
    double ringDrawn = 0;
    QRect ringArea;
};

// Presses Tab until the keyboard is back on the first button it reached
// (or `mostStops` were passed), with `pressTab` moving the keyboard and
// `picture` giving the window's picture once it drew the change.
QList<Stop> walk(QQuickWindow& window, const std::function<void()>& pressTab, const std::function<QImage()>& picture,
                 int mostStops = 80);

// Expects every stop to be a text field or a button showing its ring round
// it (one side may cross a fill as light as the ring), and the walk to
// have reached the buttons named.
void expectRingsAtEveryStop(const QList<Stop>& stops, const QList<QString>& reaches);

// The button (an item carrying the ring) the focus item is in, or none.
QQuickItem* ringedButtonOf(QQuickItem* focused);

// Presses Tab until the keyboard is on the text field named `field` (the
// objectName of it or of the nearest item round it that has one) and gives
// that field, or none once `mostStops` Tabs did not reach it.
QQuickItem* tabToField(QQuickWindow& window, const std::function<void()>& pressTab, const QString& field,
                       int mostStops = 40);

// Whether the text field that has the keyboard shows its caret: the field
// says its caret is on, and a picture the window draws within a few
// blinks shows the caret's column unlike `before`.
bool caretShown(QQuickItem* input, const std::function<QImage()>& picture, const QImage& before);

// Whether "Ada", typed by `typeAda`, reaches the text field that has the
// keyboard: the field shows it, or a field whose owner keeps its text
// reports the edit to the owner.
bool takesTyping(QQuickItem* input, const std::function<void()>& typeAda);

}  // namespace focuswalk
