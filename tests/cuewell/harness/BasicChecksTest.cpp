// The basic input checks' lines, and how they find the field to paste into
// and the target to drop on in a view.

#include "Cuewell/harness/BasicChecks.h"
#include "Cuewell/harness/views/BasicInputChecks.h"
#include "support/QmlLoading.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace basicchecks {

TEST(BasicChecks, EachLineIsItsLabelAndItsVerdict) {
    struct Case {
        QString line;
        QString expected;
    };
    const QString file = QStringLiteral("notes.txt");
    const QList<Case> cases{
        {BasicChecks::pasteLine(true, QStringLiteral("test-words-pasted")),
         QStringLiteral("Ctrl+V into a key field: ok")},
        {BasicChecks::pasteLine(false, QStringLiteral("test-words-pasted")),
         QStringLiteral("Ctrl+V into a text field: ok")},
        // An empty field: nothing between the quotes.
        {BasicChecks::pasteLine(true, QString()), QStringLiteral("Ctrl+V into a key field: NOT THERE ''")},
        {BasicChecks::pasteLine(false, QStringLiteral("test-words")),
         QStringLiteral("Ctrl+V into a text field: NOT THERE 'test-words'")},
        {BasicChecks::dropLine(file, BasicChecks::workWindow(), BasicChecks::Drop::taken),
         QStringLiteral("notes.txt over the work window: ok")},
        {BasicChecks::dropLine(file, BasicChecks::howYouTalk(), BasicChecks::Drop::notTaken),
         QStringLiteral("notes.txt over how you talk: NOT TAKEN")},
        {BasicChecks::dropLine(file, BasicChecks::workWindow(), BasicChecks::Drop::noTarget),
         QStringLiteral("notes.txt over the work window: NOTHING TAKES IT")},
        {BasicChecks::readLine(file, PrompterMode::meeting, true), QStringLiteral("notes.txt in meeting: ok")},
        {BasicChecks::readLine(file, PrompterMode::script, false), QStringLiteral("notes.txt in script: NOT READ")},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.line, test.expected);
    }
}

TEST(BasicChecks, TheFieldAndTheDropTargetAreTheFirstOfTheirKindDepthFirst) {
    const auto engine = testsupport::makeQmlEngine();
    const testsupport::LoadedQml loaded = testsupport::loadQmlText(*engine, R"(
import QtQuick
import HelvaneUI
Item {
    Item {
        TextInput { objectName: "readOnly"; readOnly: true }
        Item { TextInput { objectName: "deep" } }
    }
    TextInput { objectName: "later" }
    LiveFileDrop { objectName: "catcher" }
    DropArea { objectName: "plain" }
}
)");
    ASSERT_EQ(loaded.errors, QString());
    auto* root = qobject_cast<QQuickItem*>(loaded.object.get());
    ASSERT_TRUE(root);
    const QQuickItem* field = BasicInputChecks::firstField(root);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->objectName(), QStringLiteral("deep"));
    const QQuickItem* catcher = BasicInputChecks::firstCatcher(root);
    ASSERT_TRUE(catcher);
    EXPECT_EQ(catcher->objectName(), QStringLiteral("catcher"));

    const testsupport::LoadedQml bare = testsupport::loadQmlText(*engine, "import QtQuick\nItem { DropArea {} }\n");
    ASSERT_EQ(bare.errors, QString());
    auto* empty = qobject_cast<QQuickItem*>(bare.object.get());
    EXPECT_FALSE(BasicInputChecks::firstField(empty));
    EXPECT_FALSE(BasicInputChecks::firstCatcher(empty)) << "a drop area that takes nothing is no target";
    EXPECT_FALSE(BasicInputChecks::firstField(nullptr));
}

}  // namespace basicchecks
