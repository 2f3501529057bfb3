import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The platform's first-run onboarding: a column at most 480 wide with the
// header (brand, provenance badge, step counter), the four-segment
// progress, the page of the step and Back on the three middle steps. It
// changes nothing by itself: every press goes to the host's callbacks
// through `viewModel`, and only a new model from the host moves it. The
// host moves a waiting pairing on only once the device link has confirmed
// it with the code the user compared. Drawn dark whatever the desktop.
Item {
    id: root

    readonly property OnboardingViewModel viewModel: onboarding

    implicitWidth: OnboardingLooks.columnWidth + 2 * OnboardingLooks.padding
    implicitHeight: 720

    DarkWindowScheme {}

    OnboardingViewModel {
        id: onboarding
        objectName: "onboardingViewModel"
        palette: root.Environment.palette
        reduceMotion: root.Environment.reduceMotion
        onStepChanged: root.showPage()
    }

    function showPage() {
        const pages = [signInPage, choosePage, capabilitiesPage, phonePage, readyPage]
        page.sourceComponent = pages[onboarding.step]
        if (onboarding.pageMotion.animated) {
            entering.restart()
        }
    }
    Component.onCompleted: showPage()

    Rectangle {
        anchors.fill: parent
        color: root.Environment.palette.background
    }

    ColumnLayout {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: OnboardingLooks.padding
        width: Math.min(OnboardingLooks.columnWidth, root.width - 2 * OnboardingLooks.padding)
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Text {
                text: onboarding.brand
                textFormat: Text.PlainText
                font.family: Fonts.family
                font.pixelSize: OnboardingLooks.brandFont
                font.weight: Font.Bold
                color: root.Environment.palette.primary
            }
            Item { Layout.fillWidth: true }
            ProvenanceBadge {
                objectName: "onboardingBadge"
                provenance: onboarding.provenance
            }
            Text {
                objectName: "onboardingCounter"
                text: onboarding.counter
                textFormat: Text.PlainText
                font: Fonts.meta
                color: root.Environment.palette.secondary
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: OnboardingLooks.progressTop
            spacing: 5
            Accessible.ignored: true
            // Qt 6.4's linter does not see the file's ids inside a delegate.
            // qmllint disable unqualified
            Repeater {
                model: onboarding.segments
                Rectangle {
                    required property bool modelData
                    objectName: "onboardingSegment"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 2
                    radius: 1
                    color: modelData ? OnboardingLooks.segmentLit : OnboardingLooks.segmentDim
                }
            }
            // qmllint enable unqualified
        }

        Item {
            id: pageArea
            Layout.fillWidth: true
            Layout.fillHeight: true

            Loader {
                id: page
                objectName: "onboardingPage"
                width: parent.width
            }
            ParallelAnimation {
                id: entering
                NumberAnimation {
                    target: page
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: onboarding.pageMotion.duration
                    easing: onboarding.pageMotion.easing
                }
                NumberAnimation {
                    target: page
                    property: "y"
                    from: onboarding.pageRise
                    to: 0
                    duration: onboarding.pageMotion.duration
                    easing: onboarding.pageMotion.easing
                }
            }
        }

        StyledButton {
            objectName: "onboardingBack"
            visible: onboarding.showsBack
            buttonStyle: ButtonKinds.Ghost
            text: onboarding.backTitle
            Accessible.name: text
            onClicked: onboarding.back()
        }
    }

    // Qt 6.4's linter does not see the file's ids inside a component; they
    // resolve at run time.
    // qmllint disable unqualified
    Component {
        id: signInPage
        OnboardingSignIn { viewModel: onboarding }
    }
    Component {
        id: choosePage
        OnboardingChooseAI { viewModel: onboarding }
    }
    Component {
        id: capabilitiesPage
        OnboardingCapabilities { viewModel: onboarding }
    }
    Component {
        id: phonePage
        OnboardingPhone { viewModel: onboarding }
    }
    Component {
        id: readyPage
        OnboardingReady { viewModel: onboarding }
    }
}
