import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import HelvaneUI

// The welcome panel a host shows on first run: 460 × 510 on a fixed dark
// background, whatever the desktop's scheme. The header with the step
// count, the progress bar, the step's page (sliding in the direction of
// the move, or cross-fading under reduce motion) and the footer's pills.
// The host hands its shared model and its callbacks to `frame`; Return
// presses the step's default pill while it is enabled.
Item {
    id: root

    readonly property MacWelcomeFrame frame: welcomeFrame

    implicitWidth: MacWelcomeLooks.panelSize.width
    implicitHeight: MacWelcomeLooks.panelSize.height
    width: MacWelcomeLooks.panelSize.width
    height: MacWelcomeLooks.panelSize.height
    focus: true

    Keys.onReturnPressed: event => { welcomeFrame.pressDefault(); event.accepted = true }
    Keys.onEnterPressed: event => { welcomeFrame.pressDefault(); event.accepted = true }

    DarkWindowScheme {}

    MacWelcomeFrame {
        id: welcomeFrame
        objectName: "welcomeFrame"
        reduceMotion: root.Environment.reduceMotion
        isStaticRender: root.Environment.isStaticRender
        onStepChanged: root.showPage()
    }

    function showPage() {
        // A pill that had the keyboard went with the old footer.
        if (!root.activeFocus) {
            root.forceActiveFocus()
        }
        const component = welcomeFrame.page === MacWelcomeFrame.Welcome ? welcomePage
                        : welcomeFrame.page === MacWelcomeFrame.Account ? accountPage
                        : welcomeFrame.page === MacWelcomeFrame.Tools ? toolsPage
                        : welcomeFrame.page === MacWelcomeFrame.Permissions ? permissionsPage : readyPage
        const properties = { title: welcomeFrame.title, subtitle: welcomeFrame.subtitle, frame: welcomeFrame }
        if (pages.depth === 0) {
            pages.push(component, properties, T.StackView.Immediate)
        } else {
            pages.replace(component, properties,
                          welcomeFrame.stepMotion.animated ? T.StackView.ReplaceTransition : T.StackView.Immediate)
        }
    }
    Component.onCompleted: showPage()

    Rectangle {
        anchors.fill: parent
        color: MacWelcomeLooks.panelColour
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: MacWelcomeLooks.paddingSide
        anchors.rightMargin: MacWelcomeLooks.paddingSide
        anchors.topMargin: MacWelcomeLooks.paddingTop
        anchors.bottomMargin: MacWelcomeLooks.paddingBottom
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            Text {
                objectName: "welcomeBrand"
                text: welcomeFrame.brand
                textFormat: Text.PlainText
                font.family: Fonts.family
                font.pixelSize: MacWelcomeLooks.headerFont
                font.weight: Font.Medium
                color: root.Environment.palette.secondary
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "welcomeStepCount"
                text: welcomeFrame.stepCount
                textFormat: Text.PlainText
                font.family: Fonts.tabularFamily
                font.pixelSize: MacWelcomeLooks.headerFont
                color: root.Environment.palette.muted
            }
        }

        RowLayout {
            objectName: "welcomeProgress"
            Layout.fillWidth: true
            Layout.topMargin: MacWelcomeLooks.progressTop
            spacing: MacWelcomeLooks.progressSpacing
            // Qt 6.4's linter does not see the file's ids inside a delegate;
            // they resolve at run time.
            // qmllint disable unqualified
            Repeater {
                model: welcomeFrame.capsules
                Rectangle {
                    required property real modelData
                    objectName: "welcomeCapsule"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: MacWelcomeLooks.progressHeight
                    radius: height / 2
                    color: MacWelcomeLooks.capsuleColour
                    opacity: modelData
                    Behavior on opacity {
                        enabled: welcomeFrame.stepMotion.animated
                        NumberAnimation {
                            duration: welcomeFrame.stepMotion.duration
                            easing: welcomeFrame.stepMotion.easing
                        }
                    }
                }
            }
        }

        T.StackView {
            id: pages
            objectName: "welcomePages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: MacWelcomeLooks.pageTop

            replaceEnter: Transition {
                NumberAnimation {
                    property: "x"
                    from: welcomeFrame.enterOffset
                    to: 0
                    duration: welcomeFrame.stepMotion.duration
                    easing: welcomeFrame.stepMotion.easing
                }
                NumberAnimation {
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: welcomeFrame.stepMotion.duration
                    easing: welcomeFrame.stepMotion.easing
                }
            }
            replaceExit: Transition {
                NumberAnimation {
                    property: "x"
                    from: 0
                    to: welcomeFrame.exitOffset
                    duration: welcomeFrame.stepMotion.duration
                    easing: welcomeFrame.stepMotion.easing
                }
                NumberAnimation {
                    property: "opacity"
                    from: 1
                    to: 0
                    duration: welcomeFrame.stepMotion.duration
                    easing: welcomeFrame.stepMotion.easing
                }
            }
        }

        RowLayout {
            objectName: "welcomeFooter"
            Layout.fillWidth: true
            spacing: MacWelcomeLooks.footerSpacing
            // qmllint disable unqualified
            Repeater {
                model: welcomeFrame.leading
                WelcomePill {
                    required property welcomefooterbutton modelData
                    button: modelData
                    frame: welcomeFrame
                }
            }
            Item {
                Layout.fillWidth: true
                visible: welcomeFrame.leading.length > 0
            }
            Repeater {
                model: welcomeFrame.trailing
                WelcomePill {
                    required property welcomefooterbutton modelData
                    button: modelData
                    frame: welcomeFrame
                }
            }
        }
    }

    Component {
        id: welcomePage
        WelcomePage {}
    }
    Component {
        id: accountPage
        WelcomeSection {
            id: section
            AccountStep {
                width: parent.width
                frame: section.frame
            }
        }
    }
    Component {
        id: toolsPage
        WelcomeSection {
            id: section
            AiToolStep {
                width: parent.width
                frame: section.frame
            }
        }
    }
    Component {
        id: permissionsPage
        WelcomeSection {
            id: section
            PermissionsStep {
                width: parent.width
                frame: section.frame
            }
        }
    }
    Component {
        id: readyPage
        ReadyStep {}
    }
}
