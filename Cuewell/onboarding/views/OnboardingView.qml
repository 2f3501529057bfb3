import QtQuick
import QtQuick.Controls.Basic
import HelvaneUI
import Cuewell

// The setup window's content: one page of the setup at a time, sliding in
// from the side it is walked towards, above the footer; always dark, 640 by
// 620 points.
Rectangle {
    id: root

    required property OnboardingViewModel setup

    implicitWidth: SetupSizes.width
    implicitHeight: SetupSizes.height
    width: implicitWidth
    height: implicitHeight
    color: Look.window
    focus: true

    Component.onCompleted: {
        root.setup.setShown(true)
        pages.replace(null, root.pageOf(root.setup.step), {}, StackView.Immediate)
    }
    Component.onDestruction: root.setup.setShown(false)

    // Return presses the main button, unless it is disabled.
    Keys.onReturnPressed: root.setup.main()
    Keys.onEnterPressed: root.setup.main()

    function pageOf(step: int): Component {
        return [welcomePage, connectPage, permissionsPage, languagesPage, readyPage][step]
    }

    Connections {
        target: root.setup
        function onStepChanged() {
            pages.replace(pages.currentItem, root.pageOf(root.setup.step), {},
                          root.Environment.isStaticRender ? StackView.Immediate : StackView.Transition)
        }
    }

    StackView {
        id: pages
        objectName: "pages"
        x: SetupSizes.sidePadding
        y: SetupSizes.topPadding
        width: root.width - 2 * SetupSizes.sidePadding
        height: root.height - SetupSizes.footerHeight - SetupSizes.topPadding - SetupSizes.bottomPadding
        clip: true

        // The slide runs on the GUI thread's animation clock, which goes on
        // by the time passed when frames come late or not at all; once it
        // ends (or is cut short), the page on show stands fully in place.
        replaceEnter: Transition {
            ParallelAnimation {
                NumberAnimation {
                    property: "x"
                    from: (root.setup.forward ? 1 : -1) * pages.width
                    to: 0
                    duration: Look.spring.duration
                    easing: Look.spring.easing
                }
                NumberAnimation {
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: Look.spring.duration
                    easing: Look.spring.easing
                }
            }
        }
        replaceExit: Transition {
            ParallelAnimation {
                NumberAnimation {
                    property: "x"
                    from: 0
                    to: (root.setup.forward ? -1 : 1) * pages.width
                    duration: Look.spring.duration
                    easing: Look.spring.easing
                }
                NumberAnimation {
                    property: "opacity"
                    from: 1
                    to: 0
                    duration: Look.spring.duration
                    easing: Look.spring.easing
                }
            }
        }
        onBusyChanged: {
            if (!busy && currentItem) {
                currentItem.x = 0
                currentItem.opacity = 1
            }
        }
    }

    SetupFooter {
        objectName: "footer"
        anchors.bottom: parent.bottom
        width: root.width
        setup: root.setup
    }

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: welcomePage
        Item {
            objectName: "welcomePage"
            WelcomeStep {
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                texts: root.setup.texts
                facts: root.setup.facts
            }
        }
    }
    Component {
        id: connectPage
        ConnectStep {
            objectName: "connectPage"
            texts: root.setup.texts
            view: root.setup.connectView
        }
    }
    Component {
        id: permissionsPage
        Item {
            objectName: "permissionsPage"
            PermissionsStep {
                width: parent.width
                texts: root.setup.texts
                rows: root.setup.rows
            }
        }
    }
    Component {
        id: languagesPage
        Item {
            objectName: "languagesPage"
            // The lists, and the ElevenLabs key under them when a chosen
            // language needs it, scroll within the page.
            AdaptiveScroll {
                objectName: "languagesScroll"
                anchors.fill: parent
                LanguagesStep {
                    width: parent.width
                    texts: root.setup.texts
                    choice: root.setup.languages
                    section: root.setup.languagesSection
                    cloudKey: root.setup.elevenLabs
                }
            }
        }
    }
    Component {
        id: readyPage
        Item {
            objectName: "readyPage"
            ReadyStep {
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                texts: root.setup.texts
                later: root.setup.left
                tips: root.setup.tips
            }
        }
    }
}
