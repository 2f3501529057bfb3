#pragma once

#include <QDBusConnection>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

// What a screen reader learns of a running program: its accessible objects
// read over the desktop's accessibility bus (AT-SPI), each with its role,
// name, whether it is showing and where it is on the screen.
namespace walk {

struct AccessibleNode {
    QString service;
    QString path;
    QString name;
    QString role;  // AT-SPI's role name: "push button", "label", "text", "frame", ...
    bool showing = false;
    QRect extents;    // in screen coordinates
    int parent = -1;  // index in the tree; -1 for the application

    // A text field's content (AT-SPI's Text interface); empty for others.
    QString text;
};

class AccessibleTree {
public:
    // Connects to the accessibility bus of the session bus; `failure` says
    // why not.
    AccessibleTree();

    const QString& failure() const { return failure_; }

    // Every showing object of the application of that name, with the
    // hidden objects among their children (known only as hidden: no name,
    // role or place), parents before their children; what a hidden object
    // holds is not read. Empty when no such application is registered.
    QList<AccessibleNode> read(const QString& application);

private:
    struct Registered {
        QString service;
        QString path;
        QString name;
    };
    // The applications registered on the bus, with their names.
    QList<Registered> registered();

    QDBusConnection bus_;
    QString failure_;
};

// The first showing node of the role whose name is the text; none when no
// such node is showing.
std::optional<AccessibleNode> findShowing(const QList<AccessibleNode>& tree, const QString& role, const QString& name);
// The first showing text field whose name (its placeholder) starts with the
// text.
std::optional<AccessibleNode> findField(const QList<AccessibleNode>& tree, const QString& nameStart);

// Where the window lies that holds the node (the application's child it
// descends from, or is); empty for the application, or a node not in the
// tree.
QRect windowOf(const QList<AccessibleNode>& tree, const AccessibleNode& node);

// Two showing texts, buttons or fields drawn over each other (neither one
// inside the other in the tree), as "a" over "b"; empty when there are none.
QString overlapping(const QList<AccessibleNode>& tree);

// The names of the showing nodes, for failure messages.
QString showingNames(const QList<AccessibleNode>& tree);

}  // namespace walk
