import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// Your languages: the one you mostly speak, the one some calls are in, the
// cues in your own language while there are two, and where your speech is
// turned into words.
ColumnLayout {
    id: root

    required property LanguagesModel languages
    readonly property var face: languages.face

    // The rows keep their own spacing, so the one that comes and goes takes
    // its spacing with it.
    spacing: 0

    component LanguageRow: AppCard {
        id: card
        property var row: ({})
        default property alias control: place.data
        Layout.fillWidth: true
        RowLayout {
            width: parent.width
            spacing: StyleSizes.rowSpacing
            Rectangle {
                implicitWidth: StyleSizes.rowIconFrame
                implicitHeight: StyleSizes.rowIconFrame
                radius: width / 2
                color: StyleSizes.faintFill
                Symbol {
                    anchors.centerIn: parent
                    name: card.row.icon ?? "globe"
                    size: StyleSizes.rowIcon
                    color: Look.text
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: StyleSizes.rowTextSpacing
                AppText {
                    Layout.fillWidth: true
                    text: card.row.title ?? ""
                    size: StyleSizes.rowTitle
                    font.weight: Font.DemiBold
                    wraps: true
                }
                AppText {
                    Layout.fillWidth: true
                    text: card.row.detail ?? ""
                    size: StyleSizes.rowDetail
                    color: Look.soft
                    wraps: true
                }
            }
            Item {
                id: place
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
                Layout.leftMargin: StyleSizes.rowGap
            }
        }
    }

    LanguageRow {
        objectName: "mineRow"
        row: root.face.mine
        LanguageButton {
            objectName: "mineButton"
            languages: root.languages
            label: root.face.mine.label
            onPicked: language => root.languages.chooseMine(language)
        }
    }
    LanguageRow {
        objectName: "otherRow"
        Layout.topMargin: StyleSizes.languagesSpacing
        row: root.face.other
        LanguageButton {
            objectName: "otherButton"
            languages: root.languages
            other: true
            label: root.face.other.label
            onPicked: language => root.languages.chooseOther(language)
        }
    }
    // The cues row slides down from under the row above as a second
    // language is picked, and back up as it is cleared.
    StyleSlot {
        objectName: "cuesSlot"
        shown: root.face.showsCues
        gap: StyleSizes.languagesSpacing
        edge: -1
        motion: StyleMotion.column(root.Environment.reduceMotion)
        LanguageRow {
            objectName: "cuesRow"
            width: parent.width
            row: root.face.cues
            Switch {
                objectName: "cuesSwitch"
                checked: root.face.cuesMine
                Accessible.name: root.face.cues.title
                onToggled: root.languages.setCuesMine(checked)
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: StyleSizes.languagesSpacing + StyleSizes.dictationTop
        spacing: StyleSizes.dictationSpacing
        Symbol {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1.5
            name: root.face.noteSymbol
            size: StyleSizes.dictationIcon
            color: Look.faint
        }
        AppText {
            objectName: "languagesNote"
            Layout.fillWidth: true
            text: root.face.note
            size: StyleSizes.dictationText
            color: Look.faint
            wraps: true
        }
    }
}
