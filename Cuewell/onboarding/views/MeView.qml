import QtQuick
import QtQuick.Controls.Basic
import HelvaneUI
import Cuewell

// The user's profile: their name, what they do and what the AI should
// always know. It draws no card or title of its own.
Column {
    id: root

    required property MeViewModel me

    spacing: SetupSizes.meSpacing

    Component.onCompleted: root.me.appear()
    Component.onDestruction: root.me.leave()

    Column {
        width: root.width
        spacing: SetupSizes.fieldSpacing
        AppText {
            text: root.me.nameTitle
            size: SetupSizes.fieldTitleSize
            font.weight: Font.DemiBold
        }
        ProfileField {
            objectName: "name"
            width: root.width
            text: root.me.name
            hint: root.me.nameHint
            onEdited: value => root.me.name = value
        }
    }

    Column {
        width: root.width
        spacing: SetupSizes.fieldSpacing
        AppText {
            text: root.me.workTitle
            size: SetupSizes.fieldTitleSize
            font.weight: Font.DemiBold
        }
        ProfileField {
            objectName: "work"
            width: root.width
            text: root.me.work
            hint: root.me.workHint
            onEdited: value => root.me.work = value
        }
    }

    Column {
        width: root.width
        spacing: SetupSizes.fieldSpacing
        AppText {
            text: root.me.moreTitle
            size: SetupSizes.fieldTitleSize
            font.weight: Font.DemiBold
        }
        Rectangle {
            width: root.width
            height: SetupSizes.moreHeight
            radius: SetupSizes.fieldRadius
            color: SetupSizes.fieldFill
            border.width: 1
            border.color: Look.stroke

            TextArea {
                id: more
                objectName: "more"
                anchors.fill: parent
                // Qt's editor adds no inset of its own: the text starts
                // where the hint does.
                leftPadding: SetupSizes.fieldPadding
                rightPadding: SetupSizes.fieldPadding
                topPadding: SetupSizes.morePaddingV
                bottomPadding: SetupSizes.morePaddingV
                background: null
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                readOnly: root.Environment.isStaticRender
                font.family: Fonts.family
                font.pixelSize: Math.round(SetupSizes.fieldSize)
                color: Look.text
                text: root.me.more
                onTextChanged: root.me.more = text
            }
            AppText {
                objectName: "moreHint"
                x: SetupSizes.fieldPadding
                y: SetupSizes.morePaddingV
                width: parent.width - 2 * SetupSizes.fieldPadding
                visible: root.me.more.length === 0
                text: root.me.moreHint
                size: SetupSizes.fieldSize
                color: Look.faint
                wraps: true
            }
        }
    }

    Row {
        spacing: SetupSizes.rowTextSpacing
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "lock.fill"
            size: SetupSizes.lockSize
            color: Look.faint
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.me.kept
            size: SetupSizes.lockSize
            color: Look.faint
        }
    }
}
