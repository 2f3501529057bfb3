import QtQuick
import HelvaneUI
import Cuewell

// What the panel shows inside its margins: the setup card before a call,
// during one the live strip or the read-along rows, and the explanation
// under them, which fades in and out with the panel's size spring.
Item {
    id: root
    objectName: "face"

    property PrompterViewModel model: PrompterViewModel {}
    property var frame: model.frame
    readonly property bool moves: !Environment.reduceMotion && !Environment.isStaticRender
    // The room the explanation takes under the strip while it shows; it
    // opens and closes with the panel's size, so the strip moves as the
    // panel does.
    property real underRoom: frame.explanationUnder ? frame.explanationBand + frame.liveSpacing : 0

    Behavior on underRoom {
        enabled: root.moves
        NumberAnimation { duration: PanelLook.sizeMotion.duration; easing: PanelLook.sizeMotion.easing }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: root.frame.inset
        anchors.leftMargin: root.frame.sideMargin
        anchors.rightMargin: root.frame.sideMargin
        anchors.bottomMargin: root.frame.bottomMargin

        // Only the face shown is built.
        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline component; they resolve at run time.
        // qmllint disable unqualified
        Loader {
            anchors.fill: parent
            active: root.frame.contentFace === PanelKinds.Setup
            sourceComponent: SetupCard {
                objectName: "setupCard"
                model: root.model.setup
            }
        }

        Item {
            anchors.fill: parent
            visible: root.frame.contentFace !== PanelKinds.Setup

            Loader {
                width: parent.width
                height: parent.height - root.underRoom
                active: root.frame.contentFace === PanelKinds.Live
                sourceComponent: LiveStrip {
                    objectName: "liveStrip"
                    model: root.model
                    chipsBare: root.frame.chipsBare
                }
            }
            Loader {
                width: parent.width
                height: parent.height - root.underRoom
                active: root.frame.contentFace === PanelKinds.Focus
                sourceComponent: FocusView {
                    objectName: "focusView"
                    model: root.model
                }
            }
            // qmllint enable unqualified
            Item {
                objectName: "under"
                y: parent.height - height
                width: parent.width
                height: root.frame.explanationBand
                clip: true
                opacity: root.frame.explanationUnder ? 1 : 0
                visible: root.frame.explanationUnder || opacity > 0

                Behavior on opacity {
                    enabled: root.moves
                    NumberAnimation { duration: PanelLook.sizeMotion.duration; easing: PanelLook.sizeMotion.easing }
                }

                ExplanationRows {
                    objectName: "explanationUnder"
                    width: parent.width
                    room: parent.height
                    // The rows keep the explanation they showed while they
                    // fade out after it is gone.
                    Binding on look {
                        when: root.frame.explanationUnder
                        value: root.model.explanation
                        restoreMode: Binding.RestoreNone
                    }
                }
            }
        }
    }
}
