import QtQuick
import HelvaneUI

// The shell row's field in its three forms: "Listening…" glowing with the
// level under a shimmer while dictation has heard nothing, the dictated
// line (the newest words in view, Return sends) once it has, and the
// message field otherwise.
Item {
    id: root

    property ComposerModel composer: ComposerModel {}
    readonly property ShellComposerModel shell: composer.shell
    readonly property alias inputItem: input.inputItem
    readonly property var glow: ShellComposerLooks.listeningGlow(composer.level)

    Item {
        objectName: "shellListening"
        anchors.fill: parent
        clip: true
        opacity: root.shell.form === ShellComposerModel.ListeningForm ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            enabled: !root.Environment.isStaticRender && !root.Environment.reduceMotion
            NumberAnimation { duration: ShellComposerLooks.ringMotion.duration; easing: ShellComposerLooks.ringMotion.easing }
        }

        PearlGlowText {
            id: listening
            x: -room
            anchors.verticalCenter: parent.verticalCenter
            text: ShellComposerLooks.listeningText
            font: ShellComposerLooks.listeningFont
            shadowColour: root.glow.colour
            shadowRadius: root.glow.radius
        }
        PolishShimmer {
            width: ShellComposerLooks.shimmerWidth
            height: Math.max(ShellComposerLooks.lineLeast, listening.textHeight)
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Item {
        objectName: "shellDictating"
        anchors.fill: parent
        clip: true
        visible: root.shell.form === ShellComposerModel.DictatingForm
        Accessible.role: Accessible.StaticText
        Accessible.name: ShellComposerLooks.dictatedLabel
        Accessible.description: root.composer.fieldText

        DictationLine {
            anchors.right: parent.right
            width: Math.min(parent.width, implicitWidth)
            height: Math.max(ShellComposerLooks.lineLeast, implicitHeight)
            anchors.verticalCenter: parent.verticalCenter
            text: root.composer.fieldText
        }
        PolishShimmer {
            anchors.fill: parent
            visible: root.shell.polishing
        }
        Shortcut {
            sequence: "Return"
            enabled: root.shell.form === ShellComposerModel.DictatingForm
            onActivated: root.composer.send()
        }
    }

    AdaptiveTextField {
        id: input
        objectName: "composerField"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        visible: root.shell.form === ShellComposerModel.FieldForm
        controlled: true
        placeholder: root.composer.placeholder
        accessibleName: root.composer.fieldLabel
        textColor: LitSurfaceLook.palette.primary
        placeholderColor: LitSurfaceLook.palette.muted
        font.family: Fonts.family
        font.pixelSize: ShellComposerLooks.fieldFontSize
        text: root.composer.fieldText
        onEdited: typed => root.shell.edit(typed)
        onSubmitted: root.composer.send()
    }
}
