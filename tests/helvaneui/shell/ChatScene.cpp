/*
 * Builds a test conversation and measures where its rows are drawn. Both position helpers find the
 * row's delegate first, then subtract the list's scroll offset.
 */
#include "ChatScene.h"

using namespace Qt::StringLiterals;

namespace chatscene {

// `fed` hands the root's shell inward, since `shell: shell` inside ShellChatPage would bind the
// property to itself.
const QByteArray page = R"(
Rectangle { anchors.fill: parent; color: Environment.palette.background }
property NotchShellModel shell: null
ChatPage {
    id: chat
    objectName: "chat"
    x: 10; y: 10; width: 540; height: 392
    bubbleActions: feed.actions
    shellData: feed.shellData
    host: shell ? shell.host : null
    readonly property NotchShellModel fed: shell
    ShellChatPage {
        id: feed
        shell: chat.fed
        rows: chat.rows
    }
})";

QStringList talk(HomeScene& home, int exchanges) {
    QStringList ids;
    for (int n = 0; n < exchanges; ++n) {
        const QString asked = home.say(u"Question %1: how is the launch going?"_s.arg(n + 1));
        home.deliver(asked, MessageDelivery::completed);
        // Question n lands at index 2n, its answer at 2n + 1.
        ids << asked << home.answer(u"Answer %1: the launch is on track.\nNothing waits on you."_s.arg(n + 1), asked);
        home.pass(60);
    }
    return ids;
}

QQuickItem* rowItem(QQuickItem* list, int row) {
    QQuickItem* item = nullptr;
    // Leaves the item null when the list has no delegate for the row.
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
    return item;
}

double topInView(QQuickItem* list, int row) {
    QQuickItem* item = rowItem(list, row);
    // A delegate at y 500 with contentY 300 gives 200; without one, the result lies far above the
    // viewport.
    return item ? item->y() - list->property("contentY").toDouble() : -1e9;
}

double bottomInView(QQuickItem* list, int row) {
    QQuickItem* item = rowItem(list, row);
    return item ? item->y() + item->height() - list->property("contentY").toDouble() : -1e9;
}

}  // namespace chatscene
