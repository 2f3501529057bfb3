#pragma once

#include <QCoro/QCoroTask>
#include <QRect>
#include <QString>

#include <functional>

class Prompter;
class QQuickItem;
class TalkModel;
class TalkShow;
class Works;

// The basic input checks against one test file: Ctrl+V into a key field
// and into a plain text field, the file dropped on the work editor and on
// the page that learns how the user talks, and the file read into the
// prompter for a meeting and for reading aloud. Each view under test is
// hosted in a nearly transparent window that takes no pointer and is never
// activated; the clipboard is saved before the pastes and put back after
// them. Prints six lines (BasicChecks) and ends. GUI thread only.
class BasicInputChecks {
public:
    // What the checks reach of the application.
    struct Host {
        Prompter& prompter;
        Works& works;
        TalkModel& talk;
        TalkShow& show;
    };

    // Where the views under test are hosted, and how faintly they show.
    static constexpr QRect place{0, 0, 600, 640};
    static constexpr double opacity = 0.01;
    // What the paste field is called and its button says.
    static QString fieldHint() { return QStringLiteral("key"); }
    static QString fieldButton() { return QStringLiteral("Save"); }

    // The first editable text input under `root`, the root first and then
    // each child followed by its own children, in order; none without one.
    static QQuickItem* firstField(QQuickItem* root);
    // The first file drop target under `root`, in the same order.
    static QQuickItem* firstCatcher(QQuickItem* root);

    // Runs the checks on the file, printing through `say`, and calls `end`
    // with 0.
    static QCoro::Task<> run(Host host, QString path, std::function<void(const QString&)> say,
                             std::function<void(int)> end);
};
