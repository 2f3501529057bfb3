import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The "Updates" card: the title over where the updater stands (the old
// sentence fading into the new one), and beside it "Update now", "What's
// new" and "Check now" or, while the updater is busy, a spinner.
AppCard {
    id: root

    required property UpdatesCard updates

    RowLayout {
        width: parent ? parent.width : implicitWidth
        spacing: ShortcutSizes.cardRowSpacing
        ColumnLayout {
            Layout.fillWidth: true
            spacing: ShortcutSizes.noteSpacing
            AppText {
                Layout.fillWidth: true
                text: root.updates.title
                size: ShortcutSizes.titleSize
                font.weight: Font.DemiBold
            }
            AppText {
                id: line
                objectName: "updatesLine"
                Layout.fillWidth: true
                text: root.updates.line
                size: ShortcutSizes.noteSize
                color: root.updates.warns ? Look.warn : Look.soft
                wraps: true
                // A new sentence fades in over the old one's place; the
                // first one shows at once.
                property bool settled: false
                Component.onCompleted: settled = true
                onTextChanged: if (settled && !root.Environment.isStaticRender) fadeIn.restart()
                NumberAnimation {
                    id: fadeIn
                    target: line
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: ShortcutSizes.lineFadeMilliseconds
                    easing.type: Easing.OutQuad
                }
            }
        }
        Spinner {
            objectName: "updatesSpinner"
            visible: root.updates.busy
            Layout.leftMargin: ShortcutSizes.rowSpacing
        }
        AppButton {
            objectName: "updateNow"
            visible: root.updates.offersUpdate
            Layout.leftMargin: ShortcutSizes.rowSpacing
            text: root.updates.updateLabel
            buttonStyle: AppButtonKinds.Secondary
            onClicked: root.updates.updateNow()
        }
        AppButton {
            objectName: "whatsNew"
            visible: root.updates.offersNotes
            Layout.leftMargin: ShortcutSizes.rowSpacing
            text: root.updates.notesLabel
            buttonStyle: AppButtonKinds.Link
            onClicked: root.updates.showNotes()
        }
        AppButton {
            objectName: "checkNow"
            visible: root.updates.offersCheck
            Layout.leftMargin: ShortcutSizes.rowSpacing
            text: root.updates.checkLabel
            buttonStyle: AppButtonKinds.Secondary
            onClicked: root.updates.check()
        }
    }
}
