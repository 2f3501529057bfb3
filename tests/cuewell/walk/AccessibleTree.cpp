/*
 * Reads the accessibility tree of one running application over D-Bus into a flat list, and answers
 * questions about that list. The constructor asks the session bus for the address of the
 * accessibility bus and connects to it; when that fails, the failure text is set and read()
 * returns an empty list. read() walks the tree breadth first, so a parent's index is always lower
 * than its children's, and the free functions lean on that order and on the parent indexes. They
 * work on the list alone and make no calls, so their answers are as old as the read that made it.
 */
#include "AccessibleTree.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <algorithm>

namespace walk {
namespace {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
// The limit holds for each call, not for a whole read. A call that runs out of time ends in an
// error reply, which the readers below turn into an empty value, so one silent object does not
// stop the walk.
constexpr int callLimitMs = 10'000;
// AT-SPI's state bit of an object that is drawn on the screen.
constexpr int showingBit = 25;

QDBusMessage methodCall(const QString& service, const QString& path, const QString& interface, const QString& method,
                        const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return message;
}

// Unpacks an array of (service, object path) pairs. An error reply gives an empty list, so an
// object that vanished between two questions counts as one without children.
QList<std::pair<QString, QString>> referencesIn(const QDBusMessage& reply) {
    QList<std::pair<QString, QString>> references;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return references;
    }
    // The argument is const on purpose: QDBusArgument picks its reading overloads of beginArray
    // and beginStructure by constness, and the non-const ones are for writing.
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        list >> service >> path;
        list.endStructure();
        references.append({service, path.path()});
    }
    list.endArray();
    return references;
}

// Handles both shapes of answer: Properties.Get wraps its string in a variant, which has to be
// opened first, while methods such as GetRoleName and GetText return the string itself.
QString stringIn(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    const QVariant value = reply.arguments().constFirst();
    return value.canConvert<QDBusVariant>() ? value.value<QDBusVariant>().variant().toString() : value.toString();
}

bool showingIn(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return false;
    }
    const QDBusArgument words = reply.arguments().constFirst().value<QDBusArgument>();
    QList<quint32> states;
    words.beginArray();
    while (!words.atEnd()) {
        quint32 word = 0;
        words >> word;
        states.append(word);
    }
    words.endArray();
    // The states come as 32-bit words, lowest bits first, so bit 25 lies in the first word under
    // the mask 0x02000000. No words at all counts as not showing.
    return !states.isEmpty() && (states.constFirst() & (1u << showingBit)) != 0;
}

// An error reply gives a null rectangle, which overlapping() leaves out because it is empty.
QRect extentsIn(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    const QDBusArgument box = reply.arguments().constFirst().value<QDBusArgument>();
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    box.beginStructure();
    box >> x >> y >> width >> height;
    box.endStructure();
    return QRect(x, y, width, height);
}

bool isField(const AccessibleNode& node) {
    return node.role == u"text" || node.role == u"password text" || node.role == u"entry";
}

// The questions asked of a showing object.
struct Pending {
    // An index rather than a pointer or reference, because read() appends to the tree while these
    // questions are open and that can move the nodes.
    qsizetype index;
    QDBusPendingCall name;
    QDBusPendingCall role;
    QDBusPendingCall extents;
    QDBusPendingCall children;
};

// Blocks for one answer only. The other calls of the level are already on their way, so waiting
// for them in turn takes about as long as the slowest, not the sum.
QDBusMessage waited(QDBusPendingCall& call) {
    call.waitForFinished();
    return call.reply();
}

}  // namespace

// QDBusConnection has no default constructor, so the member starts as an unconnected one under
// this name until the address is known.
AccessibleTree::AccessibleTree() : bus_(QStringLiteral("walk-accessibility")) {
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(methodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
                                           QDBus::Block, callLimitMs);
    const QString address = stringIn(reply);
    if (address.isEmpty()) {
        failure_ = QStringLiteral("no accessibility bus: ") + reply.errorMessage();
        return;
    }
    bus_ = QDBusConnection::connectToBus(address, QStringLiteral("walk-accessibility"));
    if (!bus_.isConnected()) {
        failure_ = QStringLiteral("the accessibility bus at ") + address + QStringLiteral(" did not answer");
    }
}

QList<AccessibleNode> AccessibleTree::read(const QString& application) {
    QList<AccessibleNode> tree;
    if (!failure_.isEmpty()) {
        return tree;
    }
    // The first application with exactly this name is taken. Without one the tree stays empty and
    // the loops below do nothing.
    for (const auto& [service, path, name] : registered()) {
        if (name == application) {
            tree.append({service, path, name, QStringLiteral("application"), true, {}, -1, {}});
            break;
        }
    }
    // Level by level, every question of a level asked at once: first
    // whether each object shows, then, of those that do, what they are,
    // where, and what they hold. What a hidden object holds is hidden with
    // it, so it is never asked for: most of a program's objects are pages,
    // panels and windows not shown, and every question is a call over the
    // bus that the program answers on its GUI thread.
    qsizetype levelStart = 0;
    while (levelStart < tree.size()) {
        // Fixed before children are appended, so they form the next level. An application with
        // three children gives the levels [0, 1) and then [1, 4).
        const qsizetype levelEnd = tree.size();
        // The application itself shows whenever it is registered.
        const qsizetype firstAsked = std::max<qsizetype>(levelStart, 1);
        QList<QDBusPendingCall> states;
        for (qsizetype i = firstAsked; i < levelEnd; ++i) {
            const AccessibleNode& node = tree.at(i);
            states.append(bus_.asyncCall(
                methodCall(node.service, node.path, accessibleInterface, QStringLiteral("GetState")), callLimitMs));
        }
        for (qsizetype i = firstAsked; i < levelEnd; ++i) {
            // The answers were queued from firstAsked on, so node i has its answer at i -
            // firstAsked.
            tree[i].showing = showingIn(waited(states[i - firstAsked]));
        }
        QList<Pending> pending;
        for (qsizetype i = levelStart; i < levelEnd; ++i) {
            const AccessibleNode& node = tree.at(i);
            if (!node.showing) {
                continue;
            }
            pending.append({
                i,
                bus_.asyncCall(methodCall(node.service, node.path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                          QStringLiteral("Get"), {accessibleInterface, QStringLiteral("Name")}),
                               callLimitMs),
                bus_.asyncCall(methodCall(node.service, node.path, accessibleInterface, QStringLiteral("GetRoleName")),
                               callLimitMs),
                bus_.asyncCall(methodCall(node.service, node.path, QStringLiteral("org.a11y.atspi.Component"),
                                          QStringLiteral("GetExtents"), {0u}),
                               callLimitMs),
                bus_.asyncCall(methodCall(node.service, node.path, accessibleInterface, QStringLiteral("GetChildren")),
                               callLimitMs),
            });
        }
        for (Pending& asked : pending) {
            // The application keeps the name and role it was entered with, and its extents stay
            // empty.
            if (asked.index > 0) {
                // This reference must not outlive the block: the append below can reallocate the
                // list.
                AccessibleNode& node = tree[asked.index];
                node.name = stringIn(waited(asked.name));
                node.role = stringIn(waited(asked.role));
                node.extents = extentsIn(waited(asked.extents));
            }
            for (const auto& [service, path] : referencesIn(waited(asked.children))) {
                // A child starts as hidden, with no name or role, until the next round asks for
                // its state.
                tree.append({service, path, {}, {}, false, {}, static_cast<int>(asked.index), {}});
            }
        }
        levelStart = levelEnd;
    }
    // What the text fields hold.
    for (AccessibleNode& node : tree) {
        // Hidden nodes never got a role, so they fail this test and only showing fields are asked.
        if (isField(node)) {
            // The offsets 0 and -1 ask for the text from its start to its end.
            const QDBusMessage reply =
                bus_.call(methodCall(node.service, node.path, QStringLiteral("org.a11y.atspi.Text"),
                                     QStringLiteral("GetText"), {0, -1}),
                          QDBus::Block, callLimitMs);
            node.text = stringIn(reply);
        }
    }
    return tree;
}

QList<AccessibleTree::Registered> AccessibleTree::registered() {
    QList<Registered> found;
    const auto roots = referencesIn(bus_.call(methodCall(QStringLiteral("org.a11y.atspi.Registry"), rootPath,
                                                         accessibleInterface, QStringLiteral("GetChildren")),
                                              QDBus::Block, callLimitMs));
    for (const auto& [service, path] : roots) {
        const QString name =
            stringIn(bus_.call(methodCall(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                          QStringLiteral("Get"), {accessibleInterface, QStringLiteral("Name")}),
                               QDBus::Block, callLimitMs));
        found.append({service, path, name});
    }
    return found;
}

// Matches role and name exactly. As the list is breadth first, a node nearer the application wins
// over a deeper one.
std::optional<AccessibleNode> findShowing(const QList<AccessibleNode>& tree, const QString& role, const QString& name) {
    for (const AccessibleNode& node : tree) {
        if (node.showing && node.role == role && node.name == name) {
            return node;
        }
    }
    return std::nullopt;
}

std::optional<AccessibleNode> findField(const QList<AccessibleNode>& tree, const QString& nameStart) {
    for (const AccessibleNode& node : tree) {
        if (node.showing && isField(node) && node.name.startsWith(nameStart)) {
            return node;
        }
    }
    return std::nullopt;
}

// The node is a copy that doesn't know its own index, so it is found again by service and path
// together.
QRect windowOf(const QList<AccessibleNode>& tree, const AccessibleNode& node) {
    const auto found = std::find_if(tree.cbegin(), tree.cend(), [&](const AccessibleNode& in) {
        return in.service == node.service && in.path == node.path;
    });
    if (found == tree.cend()) {
        return {};
    }
    // The application is the tree's first node.
    qsizetype at = found - tree.cbegin();
    // Climbs until the parent is the application at index 0. With label 7 in panel 3 in frame 1,
    // it goes 7, 3, 1 and gives the frame's extents.
    while (at > 0 && tree.at(at).parent > 0) {
        at = tree.at(at).parent;
    }
    return at > 0 ? tree.at(at).extents : QRect();
}

namespace {

// Starts at the parent, so a node does not descend from itself, and ends when it passes the
// application, whose parent is -1.
bool descendsFrom(const QList<AccessibleNode>& tree, qsizetype index, qsizetype ancestor) {
    for (int at = tree.at(index).parent; at >= 0; at = tree.at(at).parent) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

QString overlapping(const QList<AccessibleNode>& tree) {
    const auto drawnThing = [](const AccessibleNode& node) {
        return node.showing && !node.extents.isEmpty() &&
               (node.role == u"label" || node.role == u"push button" || isField(node));
    };
    for (qsizetype i = 0; i < tree.size(); ++i) {
        for (qsizetype j = i + 1; j < tree.size(); ++j) {
            const AccessibleNode& a = tree.at(i);
            const AccessibleNode& b = tree.at(j);
            // Only j needs testing as the descendant, since a parent always comes before its
            // children. Rectangles that merely touch don't intersect: one at x 0 and one at x 10,
            // each 10 wide, share no pixel.
            if (drawnThing(a) && drawnThing(b) && a.extents.intersects(b.extents) && !descendsFrom(tree, j, i)) {
                // The earlier node in the tree is named first, which doesn't tell which one is
                // painted on top.
                return u'"' + a.name + QStringLiteral("\" over \"") + b.name + u'"';
            }
        }
    }
    return {};
}

// Nodes without a name are left out. The result reads like: application "Editor", push button
// "Save".
QString showingNames(const QList<AccessibleNode>& tree) {
    QStringList names;
    for (const AccessibleNode& node : tree) {
        if (node.showing && !node.name.isEmpty()) {
            names.append(node.role + QStringLiteral(" \"") + node.name + u'"');
        }
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace walk
