import QtQuick
import QtQuick.Templates as T
import HelvaneUI
import Cuewell

// The earlier briefs, newest first, under "New brief"; choosing one makes
// it the brief again, line breaks and all.
Rectangle {
    id: root

    property SetupCardModel model: SetupCardModel {}
    readonly property var list: model.briefList
    readonly property var sizes: SetupLook.sizes

    radius: sizes.cardRadius
    color: list.fill

    AdaptiveScroll {
        anchors.fill: parent

        Column {
            x: root.sizes.briefPaddingH
            width: parent.width - root.sizes.briefPaddingH * 2 - root.sizes.briefTrailing
            topPadding: root.sizes.briefPaddingV
            bottomPadding: root.sizes.briefPaddingV
            spacing: root.sizes.briefSpacing

            T.AbstractButton {
                objectName: "newBrief"
                bottomPadding: root.sizes.newBriefBelow
                implicitWidth: implicitContentWidth
                implicitHeight: implicitContentHeight + bottomPadding
                hoverEnabled: !Environment.isStaticRender
                onClicked: root.model.newBrief()
                contentItem: Row {
                    spacing: root.sizes.briefSpacing
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: root.list.newSymbol
                        size: root.sizes.briefSize
                        color: root.list.newColour
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: root.list.newTitle
                        color: root.list.newColour
                        font.family: Fonts.family
                        font.pixelSize: Math.round(root.sizes.briefSize)
                        font.weight: Font.DemiBold
                    }
                }
            }

            Repeater {
                model: root.list.entries
                // Qt 6.4's linter does not see the ids of the enclosing file inside an
                // inline delegate; they resolve at run time.
                // qmllint disable unqualified
                delegate: T.AbstractButton {
                    id: entry
                    required property var modelData
                    objectName: "earlierBrief"
                    width: parent ? parent.width : 0
                    implicitHeight: implicitContentHeight
                    hoverEnabled: !Environment.isStaticRender
                    onClicked: root.model.pickBrief(entry.modelData.index)
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: entry.modelData.label
                        color: root.list.entryColour
                        font.family: Fonts.family
                        font.pixelSize: Math.round(root.sizes.briefSize)
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
