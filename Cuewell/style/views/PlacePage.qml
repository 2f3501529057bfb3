import QtQuick
import HelvaneUI
import Cuewell

// Where how you talk lives from now on: the tray, then Settings, then You,
// a path that lights up step by step from when the page shows, and "Start
// using it".
Column {
    id: root

    required property TalkNotchViewModel model
    readonly property bool still: root.Environment.isStaticRender
    readonly property double began: Date.now()
    property double time: root.model.pathTime(0, still)

    width: parent ? parent.width : 0
    spacing: 16

    Timer {
        interval: root.model.pathEvery
        repeat: true
        running: !root.still
        onTriggered: root.time = root.model.pathTime((Date.now() - root.began) / 1000, false)
    }

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline component; they resolve at run time.
    // qmllint disable unqualified
    component Stop: Column {
        id: stop
        property int item
        property string symbol
        property string label
        readonly property bool isLit: root.model.lit(item, root.time)

        width: (root.width - 4 * 10 - 2 * 11) / 3
        spacing: 7

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 46
            height: 34
            radius: 10
            gradient: Gradient {
                GradientStop { position: 0; color: stop.isLit ? Look.pearlTop : root.model.darkStop }
                GradientStop { position: 1; color: stop.isLit ? Look.pearlBottom : root.model.darkStop }
            }
            Symbol {
                anchors.centerIn: parent
                name: stop.symbol
                size: 17
                color: stop.isLit ? Look.window : Look.soft
            }
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: stop.label
            size: 12
            font.weight: Font.Medium
            color: stop.isLit ? Look.text : Look.faint
        }
    }

    component Arrow: Item {
        id: arrow
        property int item
        readonly property bool isLit: root.model.lit(item, root.time)

        width: 11
        height: 34
        Symbol {
            anchors.centerIn: parent
            name: "chevron.right"
            size: 11
            color: arrow.isLit ? Look.text : Look.faint
        }
    }
    // qmllint enable unqualified

    Column {
        width: parent.width
        spacing: 5

        AppText {
            objectName: "placeTitle"
            text: root.model.placeTitle
            size: 19
            font.weight: Font.Bold
            color: Look.text
        }
        AppText {
            width: parent.width
            wraps: true
            text: root.model.placeLine
            size: 13
            color: Look.soft
        }
    }

    Row {
        objectName: "placePath"
        width: parent.width
        spacing: 10

        Stop { objectName: "stopTray"; item: 0; symbol: "text.bubble"; label: root.model.trayText }
        Arrow { item: 1 }
        Stop { objectName: "stopSettings"; item: 2; symbol: "gearshape"; label: root.model.settingsText }
        Arrow { item: 3 }
        Stop { objectName: "stopYou"; item: 4; symbol: "person.wave.2"; label: root.model.youText }
    }

    Item {
        width: parent.width
        height: start.implicitHeight

        AppButton {
            id: start
            objectName: "startUsingIt"
            anchors.right: parent.right
            buttonStyle: AppButtonKinds.Primary
            text: root.model.startText
            onClicked: root.model.done()
        }
    }
}
