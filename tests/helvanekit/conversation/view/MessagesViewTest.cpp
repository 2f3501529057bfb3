/*
 * Feeds a QML list from the store's message model and checks that a growing reply changes its row
 * in place instead of making a new delegate. The C++ side submits questions and streams text into
 * the store, the list counts the delegates it creates, and the test reads that count back as a
 * property. Events are processed before each read, so that pending layout has run.
 */
#include "HelvaneKit/conversation/MessageListModel.h"
#include "HelvaneKit/conversation/PresentationStore.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A bare list of the turns, as a conversation view binds them; each delegate
// counts itself in the view's `made` when it is created.
const QByteArray listSource = R"(
import QtQuick
ListView {
    id: list
    width: 400; height: 600
    property int made: 0
    model: turns
    delegate: Item {
        id: row
        required property string text
        width: ListView.view.width
        height: label.implicitHeight
        Text {
            id: label
            width: row.width
            wrapMode: Text.Wrap
            text: row.text
        }
        Component.onCompleted: list.made += 1
    }
}
)";

TEST(MessagesView, KeepsDelegatesWhileAReplyStreams) {
    // The counter is raised before use, so the ids come out as r1, r2, r3 and the test can name r3
    // below.
    PresentationStore store(QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("r%1").arg(++next); });
    for (int i = 0; i < 3; ++i) {
        store.setDraft(QStringLiteral("Question %1").arg(i), Surface::notch, false);
        ASSERT_TRUE(store.submit().ok());
    }

    QQmlEngine engine;
    // Must be set before create(), because the list's model binding looks the name up in the root
    // context. The context does not own the model, so the store is declared before the engine and
    // outlives it.
    engine.rootContext()->setContextProperty(QStringLiteral("turns"), store.messagesModel());
    QQmlComponent component(&engine);
    component.setData(listSource, QUrl(QStringLiteral("qrc:/MessagesView.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    QQuickWindow window;
    auto* list = qobject_cast<QQuickItem*>(root.get());
    // Sets the visual parent only; root still owns the item.
    list->setParentItem(window.contentItem());
    window.resize(400, 600);
    window.show();

    store.setStreaming(QStringLiteral("r3"), QStringLiteral("A"), ProjectScope::autoScope());
    QCoreApplication::processEvents();
    const int madeBeforeStreaming = list->property("made").toInt();
    // Three questions and one streamed reply make four rows.
    EXPECT_EQ(madeBeforeStreaming, 4);

    QString text = QStringLiteral("A");
    for (int update = 0; update < 1000; ++update) {
        text += u'b';
        store.setStreaming(QStringLiteral("r3"), text, ProjectScope::autoScope());
        // Runs events at updates 0, 100 and so on up to 900, so the list is laid out at growing
        // lengths before the text ends at 1001 characters.
        if (update % 100 == 0) {
            QCoreApplication::processEvents();
        }
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(list->property("made").toInt(), madeBeforeStreaming);
    EXPECT_EQ(list->property("count").toInt(), 4);

    // The last delegate shows the whole streamed text.
    QQuickItem* contentItem = list->property("contentItem").value<QQuickItem*>();
    bool shown = false;
    for (QQuickItem* delegate : contentItem->childItems()) {
        // A child without a text property yields an empty string here, so it cannot match.
        shown = shown || delegate->property("text").toString() == text;
    }
    EXPECT_TRUE(shown);
}

}  // namespace
