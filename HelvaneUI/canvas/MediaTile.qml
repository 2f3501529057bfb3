import QtQuick
import QtQuick.Controls
import HelvaneUI

// One tile of a media block: its visual cut to a rounded card of the given
// size (a local picture, a picture from the web, a looping video or its
// still face, a sound, or a placeholder), the caption over a dark fade at
// its foot, a faint rim; under the pointer it brightens its rim, grows a
// little and lifts its shadow on a spring, and shows its path or address
// as help. A click opens what the tile names (`opened`).
Item {
    id: root

    property var tile: ({})
    signal opened()

    property bool hover: false
    readonly property var look: MediaBlockLooks.hoverLook(hover)
    property color rim: look.border
    property real lift: look.lifted
    readonly property bool springs: !root.Environment.isStaticRender && !root.Environment.reduceMotion

    scale: look.scale
    Behavior on scale { enabled: root.springs; NumberAnimation { duration: MediaBlockLooks.hoverSpring.duration; easing: MediaBlockLooks.hoverSpring.easing } }
    Behavior on rim { enabled: root.springs; ColorAnimation { duration: MediaBlockLooks.hoverSpring.duration; easing: MediaBlockLooks.hoverSpring.easing } }
    Behavior on lift { enabled: root.springs; NumberAnimation { duration: MediaBlockLooks.hoverSpring.duration; easing: MediaBlockLooks.hoverSpring.easing } }

    // Beneath the visual, so the audio tile's button keeps its own presses:
    // a click anywhere else opens the tile.
    MouseArea {
        objectName: "mediaClick"
        anchors.fill: parent
        enabled: !root.Environment.isStaticRender
        onClicked: root.opened()
    }

    SoftShadow {
        anchors.fill: card
        color: MediaBlockLooks.shadow
        blur: MediaBlockLooks.shadowBlur
        offsetY: MediaBlockLooks.shadowOffset
        radius: MediaBlockLooks.radius
        opacity: 1 - root.lift
    }
    SoftShadow {
        anchors.fill: card
        color: MediaBlockLooks.shadow
        blur: MediaBlockLooks.hoverShadowBlur
        offsetY: MediaBlockLooks.shadowOffset
        radius: MediaBlockLooks.radius
        opacity: root.lift
        visible: opacity > 0
    }

    RoundedClip {
        id: card
        objectName: "mediaCard"
        anchors.fill: parent
        radius: MediaBlockLooks.radius

        Loader {
            id: visual
            objectName: "mediaVisual"
            anchors.fill: parent
            sourceComponent: {
                switch (root.tile.visual) {
                case "picture": return pictureVisual
                case "remote": return remoteVisual
                case "video": return videoVisual
                case "poster": return posterVisual
                case "audio": return audioVisual
                }
                return placeholderVisual
            }
        }

        Rectangle {
            objectName: "mediaCaption"
            visible: root.tile.showsCaption ?? false
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: caption.implicitHeight
            gradient: Gradient {
                GradientStop { position: 0; color: MediaBlockLooks.captionTop }
                GradientStop { position: 1; color: MediaBlockLooks.captionBottom }
            }
            Text {
                id: caption
                objectName: "mediaCaptionText"
                width: parent.width
                leftPadding: MediaBlockLooks.captionPaddingH
                rightPadding: MediaBlockLooks.captionPaddingH
                topPadding: MediaBlockLooks.captionPaddingV
                bottomPadding: MediaBlockLooks.captionPaddingV
                textFormat: Text.PlainText
                text: root.tile.caption ?? ""
                font: MediaBlockLooks.captionFont
                color: MediaBlockLooks.captionColour
                wrapMode: Text.Wrap
                maximumLineCount: MediaBlockLooks.captionLines
                elide: Text.ElideRight
            }
        }
    }

    Rectangle {
        objectName: "mediaRim"
        anchors.fill: parent
        radius: MediaBlockLooks.radius
        color: "transparent"
        border.width: MediaBlockLooks.borderWidth
        border.color: root.rim
        antialiasing: true
    }

    HoverHandler {
        id: pointer
        enabled: !root.Environment.isStaticRender
        HoverMoves.onPointedChanged: root.hover = HoverMoves.pointed
    }
    ToolTip.visible: pointer.HoverMoves.pointed && (root.tile.help ?? "").length > 0
    ToolTip.text: root.tile.help ?? ""

    // The visuals are inline components: Qt 6.4's linter does not see the
    // root's id there; it resolves at run time.
    // qmllint disable unqualified
    Component {
        id: pictureVisual
        CachedThumb {
            path: root.tile.path
            missing: placeholderVisual
        }
    }
    Component {
        id: remoteVisual
        RemotePictureTile { address: root.tile.remote }
    }
    Component {
        id: videoVisual
        VideoTile { address: root.tile.playable }
    }
    Component {
        id: posterVisual
        VideoPosterTile { path: root.tile.path }
    }
    Component {
        id: audioVisual
        AudioTile { address: root.tile.playable; name: root.tile.name }
    }
    Component {
        id: placeholderVisual
        MediaPlaceholder { label: root.tile.label ?? "" }
    }
    // qmllint enable unqualified
}
