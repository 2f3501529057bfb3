import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The media widget: the application that plays as its heading, the cover,
// title and artist, the synced lyric while it is sung, a seek bar that can
// be dragged and the back, play/pause and forward buttons. Everything comes
// from the host's services in `context`; a still picture shows what its
// model was given and asks the host nothing.
Item {
    id: root

    // The inks of the ground it is drawn on: the window's, or the dark
    // palette's on a board's tile, which is dark in either scheme.
    property palettecolors ink: Environment.palette

    // True for the "lyrics" widget: the lyric is set larger.
    property bool lyricsFirst: false
    property canvascontext context
    readonly property NowPlayingModel model: state
    readonly property bool still: Environment.reduceMotion || Environment.isStaticRender

    implicitWidth: 300
    implicitHeight: column.implicitHeight

    NowPlayingModel {
        id: state
        objectName: "nowPlayingModel"
        lyricsFirst: root.lyricsFirst
        context: root.context
        staticRender: root.Environment.isStaticRender
        shown: root.visible
    }

    CoverPicture {
        id: backdrop
        objectName: "coverBackdrop"
        visible: state.hasArt
        x: -NowPlayingLooks.backdropMargin
        y: -NowPlayingLooks.backdropMargin
        width: NowPlayingLooks.backdropWidth
        height: NowPlayingLooks.backdropHeight
        picture: state.blurredArt
        opacity: NowPlayingLooks.backdropOpacity
    }

    Column {
        id: column
        width: root.width
        spacing: NowPlayingLooks.spacing

        WidgetTitle {
            ink: root.ink
            text: state.heading
            symbol: "music.note"
        }
        Text {
            objectName: "nothingPlaying"
            visible: !state.present
            width: parent.width
            text: state.nothingText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: NowPlayingLooks.messageFont
            color: root.ink.secondary
        }
        RowLayout {
            objectName: "nowPlayingHeader"
            visible: state.present
            width: parent.width
            spacing: NowPlayingLooks.headerSpacing

            Item {
                id: art
                objectName: "coverArt"
                Layout.preferredWidth: NowPlayingLooks.artSize
                Layout.preferredHeight: NowPlayingLooks.artSize
                scale: state.artScale
                Behavior on scale {
                    NumberAnimation {
                        readonly property motion grow: NowPlayingLooks.artScale(root.still)
                        duration: grow.duration
                        easing: grow.easing
                    }
                }

                SoftShadow {
                    anchors.fill: parent
                    color: NowPlayingLooks.artShadow
                    blur: NowPlayingLooks.artShadowBlur
                    offsetY: NowPlayingLooks.artShadowOffset
                    radius: NowPlayingLooks.artRadius
                }
                Rectangle {
                    anchors.fill: parent
                    visible: !state.hasArt
                    radius: NowPlayingLooks.artRadius
                    color: NowPlayingLooks.artPlaceholder
                    Symbol {
                        anchors.centerIn: parent
                        name: "music.note"
                        size: NowPlayingLooks.skipSymbolSize
                        color: root.ink.muted
                    }
                }
                CoverPicture {
                    id: cover
                    anchors.fill: parent
                    visible: state.hasArt
                    picture: state.art
                    cornerRadius: NowPlayingLooks.artRadius
                }
            }
            Column {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: NowPlayingLooks.namesSpacing
                Text {
                    id: title
                    objectName: "trackTitle"
                    width: parent.width
                    text: state.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: NowPlayingLooks.titleFont
                    color: root.ink.primary
                    onTextChanged: if (titleFade.motion.animated) titleFade.restart()
                }
                Text {
                    objectName: "trackArtist"
                    width: parent.width
                    text: state.artist
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: NowPlayingLooks.artistFont
                    color: root.ink.secondary
                }
            }
        }
        LyricStripView {
            objectName: "lyricStrip"
            visible: state.present && state.hasLyrics
            width: parent.width
            strip: state.lyricStrip
        }
        NowPlayingSeekBar {
            ink: root.ink
            objectName: "seekBar"
            visible: state.present && state.hasSeekBar
            width: parent.width
            model: state
        }
        Item {
            objectName: "transport"
            visible: state.present
            width: parent.width
            height: buttons.implicitHeight
            Row {
                id: buttons
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: NowPlayingLooks.transportSpacing
                MediaButton {
                    ink: root.ink
                    objectName: "previousButton"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "backward.fill"
                    label: state.previousLabel
                    onActivated: state.previous()
                }
                MediaButton {
                    ink: root.ink
                    objectName: "playPauseButton"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: state.playSymbol
                    symbolSize: NowPlayingLooks.playSymbolSize
                    frameWidth: NowPlayingLooks.playFrameWidth
                    label: state.playLabel
                    onActivated: state.playPause()
                }
                MediaButton {
                    ink: root.ink
                    objectName: "nextButton"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "forward.fill"
                    label: state.nextLabel
                    onActivated: state.next()
                }
            }
        }
    }

    // A new cover, and a new title, fade in.
    Connections {
        target: state
        function onArtChanged() {
            if (state.hasArt && coverFade.motion.animated) {
                coverFade.restart()
            }
        }
    }
    ParallelAnimation {
        id: coverFade
        readonly property motion motion: NowPlayingLooks.artFade(root.still)
        NumberAnimation { target: cover; property: "opacity"; from: 0; to: 1; duration: coverFade.motion.duration; easing: coverFade.motion.easing }
        NumberAnimation { target: backdrop; property: "opacity"; from: 0; to: NowPlayingLooks.backdropOpacity; duration: coverFade.motion.duration; easing: coverFade.motion.easing }
    }
    NumberAnimation {
        id: titleFade
        readonly property motion motion: NowPlayingLooks.textFade(root.still)
        target: title
        property: "opacity"
        from: 0
        to: 1
        duration: motion.duration
        easing: motion.easing
    }
}
