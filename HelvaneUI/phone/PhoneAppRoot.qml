pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import HelvaneUI

// The phone app: one dark navigation stack over the workspace home, with
// the bar (back arrow, the page's title and trailing controls, in white),
// the composer docked under the home, project and conversation pages, and
// the plan approval sheet rising from the bottom. `model` (a
// `PhoneRootModel` the host hands the workspace, the results, the
// projects' names and the conversation store) fills every page and owns
// the path, which the stack mirrors: a route appended is pushed, the back
// arrow pops it.
Item {
    id: root

    readonly property PhoneRootModel model: PhoneRootModel {
        objectName: "phoneRootModel"
    }
    readonly property PhoneNavigation navigation: model.navigation
    readonly property var look: PhoneScreenLooks.root()
    readonly property var texts: model.texts

    objectName: "phoneAppRoot"
    implicitWidth: PhoneTokens.size.width
    implicitHeight: PhoneTokens.size.height - PhoneTokens.statusBar

    Component.onCompleted: model.appeared()

    DarkWindowScheme {}

    Rectangle {
        anchors.fill: parent
        color: root.look.background
    }

    // Over the pages, which scroll under it.
    PhoneRootBar {
        id: bar
        z: 1
        width: parent.width
        page: stack.currentItem
        canGoBack: stack.depth > 1
        backLabel: root.texts.back
        onBack: root.navigation.back()
    }

    StackView {
        id: stack
        objectName: "phoneRootStack"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: composer.visible ? composer.top : parent.bottom
        anchors.bottomMargin: composer.visible ? root.look.composerSpacing : 0
        initialItem: homePage
    }

    PhoneComposer {
        id: composer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.look.composerBottom
        visible: root.model.composerShown
        Component.onCompleted: root.model.attachComposer(model)
    }

    PhoneRootSheet {
        width: root.width
        height: root.height
        navigation: root.navigation
        Component.onCompleted: root.model.attachSheet(sheetModel)
    }

    Connections {
        target: root.navigation
        function onPushed(index: int) {
            stack.push(root.pageFor(root.navigation.caseAt(index)), { "pathIndex": index })
        }
        function onPopped() {
            stack.pop()
        }
    }

    function pageFor(kind: string): Component {
        switch (kind) {
        case "project": return projectPage
        case "agent": return agentPage
        case "ready": return readyPage
        case "result": return resultPage
        default: return conversationPage
        }
    }

    Component {
        id: homePage
        PhoneRootHome {
            root: root.model
        }
    }
    Component {
        id: projectPage
        PhoneProjectScreen {
            property int pathIndex: -1
            Component.onCompleted: root.model.attachProject(model, pathIndex)
        }
    }
    Component {
        id: agentPage
        PhoneAgentScreen {
            property int pathIndex: -1
            Component.onCompleted: root.model.attachAgent(model, pathIndex)
        }
    }
    Component {
        id: conversationPage
        PhoneConversationScreen {
            property int pathIndex: -1
            Component.onCompleted: root.model.attachConversation(model)
        }
    }
    Component {
        id: readyPage
        PhoneScreen {
            id: ready
            property int pathIndex: -1
            objectName: "phoneReadyPage"
            title: root.texts.ready
            ReadyInboxView {
                objectName: "phoneReadyInbox"
                x: -root.look.readyOutset
                width: parent.width + 2 * root.look.readyOutset
                height: Math.max(0, ready.height - ready.look.contentTop - ready.bottomPadding)
                inbox: root.model.readyInbox(ready)
            }
        }
    }
    Component {
        id: resultPage
        PhoneResultPage {
            property int pathIndex: -1
            Component.onCompleted: root.model.attachResult(model, pathIndex)
        }
    }
}
