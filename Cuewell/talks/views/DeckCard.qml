pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The talk's corner of the prompter's setup: reading, the loaded deck with
// where its slides show, who writes the flow and how long the talk is, and
// the way to the flow; a note alone without a deck.
Item {
    id: root

    property DeckCardModel model: null
    readonly property int card: root.model ? root.model.card : DeckCardModel.Empty
    readonly property var texts: root.model ? root.model.texts : ({})
    readonly property var sizes: FlowLook.deckSizes

    implicitHeight: root.card === DeckCardModel.Reading ? reading.implicitHeight
                  : root.card === DeckCardModel.Deck ? deck.implicitHeight
                  : root.card === DeckCardModel.Note ? lone.implicitHeight : 0

    Row {
        id: reading
        objectName: "deckReading"
        visible: root.card === DeckCardModel.Reading
        spacing: 8

        Spinner {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.texts.reading ?? ""
            size: 11.5
            color: Look.soft
        }
    }

    AppText {
        id: lone
        objectName: "deckNote"
        width: root.width
        visible: root.card === DeckCardModel.Note
        text: root.model ? root.model.note : ""
        size: 10.5
        color: Look.warn
        wraps: true
    }

    ColumnLayout {
        id: deck
        objectName: "deckLoaded"
        width: root.width
        visible: root.card === DeckCardModel.Deck
        spacing: root.sizes.rowSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: root.sizes.nameSpacing

            Symbol {
                name: "rectangle.on.rectangle"
                size: 11
                color: Look.soft
            }
            AppText {
                objectName: "deckName"
                Layout.maximumWidth: Math.max(0, deck.width - 60)
                text: root.model ? root.model.deckName : ""
                size: 11.5
                font.weight: Font.DemiBold
                elide: Text.ElideMiddle
            }
            AppText {
                text: root.model ? root.model.slideCount : ""
                size: 11
                color: Look.faint
            }
            Item {
                Layout.fillWidth: true
            }
            Item {
                objectName: "deckRemove"
                implicitWidth: root.sizes.removeSize
                implicitHeight: root.sizes.removeSize

                Symbol {
                    objectName: "deckRemoveMark"
                    anchors.centerIn: parent
                    name: "xmark"
                    size: root.sizes.removeMark
                    leastLineWidth: root.sizes.markLineWidth
                    color: Look.faint
                }
                TapHandler {
                    onTapped: root.model.remove()
                }
            }
        }
        CardValue {
            id: placeRow
            objectName: "placeRow"
            Layout.fillWidth: true
            title: root.texts.slidesShownBy ?? ""
            value: root.model ? root.model.placeLabel : ""
            tooltip: root.model ? root.model.placeTip : ""
            onOpened: placeMenu.openUnderEnd(placeRow)
            menu: AppMenu {
                id: placeMenu
                width: root.sizes.placeMenuWidth

                Instantiator {
                    model: root.model ? root.model.places : []

                    delegate: DeckMenuItem {
                        required property int index
                        required property var modelData

                        title: modelData.title
                        subtitle: modelData.subtitle
                        current: modelData.checked
                        // Closed first: the choice makes the menu's items
                        // anew, which takes this one out of the menu before
                        // the menu could close on it.
                        onTriggered: {
                            placeMenu.close();
                            root.model.choosePlace(index);
                        }
                    }
                    onObjectAdded: (index, object) => placeMenu.insertItem(index, object)
                    onObjectRemoved: (index, object) => placeMenu.removeItem(object)
                }
            }
        }
        Item {
            objectName: "keysRow"
            Layout.fillWidth: true
            visible: root.model !== null && root.model.third === DeckCardModel.Keys
            implicitHeight: root.sizes.rowHeight

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5

                Symbol {
                    objectName: "keysMark"
                    anchors.verticalCenter: parent.verticalCenter
                    name: "hand.raised.fill"
                    size: root.sizes.keysMark
                    color: Look.warn
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.texts.keys ?? ""
                    size: 11
                    font.weight: Font.DemiBold
                    color: Look.warn
                }
            }
            HoverHandler {
                id: keysHover
                enabled: !root.Environment.isStaticRender
            }
            ToolTip.visible: keysHover.HoverMoves.pointed
            ToolTip.text: root.texts.keysTip ?? ""
            TapHandler {
                onTapped: root.model.checkKeys()
            }
        }
        AppText {
            objectName: "noteRow"
            Layout.fillWidth: true
            Layout.preferredHeight: root.sizes.noteHeight
            visible: root.model !== null && root.model.third === DeckCardModel.NoteRow
            text: root.model ? root.model.note : ""
            size: 10.5
            font.weight: Font.Medium
            color: Look.warn
            wraps: true
            maximumLineCount: 2
            elide: Text.ElideRight
            fontSizeMode: Text.Fit
            minimumPixelSize: Math.round(10.5 * 0.85)
            verticalAlignment: Text.AlignVCenter
        }
        CardValue {
            id: authorRow
            objectName: "authorRow"
            note: root.model && root.model.third === DeckCardModel.NotedAuthor ? root.model.note : ""
            Layout.fillWidth: true
            visible: root.model !== null
                     && (root.model.third === DeckCardModel.Author || root.model.third === DeckCardModel.NotedAuthor)
            title: root.texts.writtenBy ?? ""
            value: root.model ? root.model.authorLabel : ""
            onOpened: authorMenu.openUnderEnd(authorRow)
            menu: AppMenu {
                id: authorMenu
                width: root.sizes.authorMenuWidth

                Instantiator {
                    model: root.model ? root.model.authorMenu : []

                    delegate: DeckMenuItem {
                        required property var modelData

                        title: modelData.text
                        header: modelData.kind === "header"
                        current: modelData.checked === true
                        // Closed first, as the place's menu is.
                        onTriggered: {
                            authorMenu.close();
                            if (modelData.kind === "author")
                                root.model.chooseAuthor(modelData.id);
                            else if (modelData.kind === "length")
                                root.model.chooseLength(modelData.index);
                        }
                    }
                    onObjectAdded: (index, object) => authorMenu.insertItem(index, object)
                    onObjectRemoved: (index, object) => authorMenu.removeItem(object)
                }
            }
        }
        RowLayout {
            objectName: "writingRow"
            Layout.fillWidth: true
            Layout.preferredHeight: root.sizes.writingHeight
            visible: root.model !== null && root.model.writing
            spacing: 7

            ProgressBar {
                id: written
                Layout.fillWidth: true
                from: 0
                to: 1
                value: root.model ? root.model.writingProgress : 0
                background: Rectangle {
                    implicitHeight: 4
                    radius: 2
                    color: Look.stroke
                }
                contentItem: Item {
                    Rectangle {
                        width: written.visualPosition * parent.width
                        height: parent.height
                        radius: 2
                        color: Look.good
                    }
                }
            }
            AppText {
                text: root.model ? root.model.writingText : ""
                size: 10.5
                color: Look.soft
            }
            StyledButton {
                objectName: "stopWriting"
                buttonStyle: ButtonKinds.Quiet
                text: root.texts.stop ?? ""
                onClicked: root.model.cancel()
            }
        }
        RowLayout {
            objectName: "flowRow"
            Layout.fillWidth: true
            visible: root.model !== null && !root.model.writing
            spacing: 6

            DeckBigButton {
                objectName: root.model && root.model.ready ? "seeAndEdit" : "makeFlow"
                Layout.fillWidth: true
                title: root.model && root.model.ready ? (root.texts.seeAndEdit ?? "") : (root.texts.makeFlow ?? "")
                symbol: root.model && root.model.ready ? "play.rectangle" : "wand.and.stars"
                enabled: root.model !== null && (root.model.ready || root.model.canWrite)
                onClicked: root.model.ready ? root.model.openFlow() : root.model.makeFlow()
            }
            Rectangle {
                objectName: "makeAgain"
                visible: root.model !== null && root.model.ready
                implicitWidth: root.sizes.makeAgainWidth
                implicitHeight: root.sizes.buttonHeight
                radius: root.sizes.buttonRadius
                color: FlowLook.makeAgainFill
                opacity: enabled ? 1 : 0.5
                enabled: root.model !== null && root.model.canWrite

                Symbol {
                    anchors.centerIn: parent
                    name: "arrow.clockwise"
                    size: 11
                    color: Look.text
                }
                HoverHandler {
                    id: againHover
                    enabled: !root.Environment.isStaticRender
                }
                ToolTip.visible: againHover.HoverMoves.pointed
                ToolTip.text: root.texts.makeAgainTip ?? ""
                TapHandler {
                    onTapped: root.model.makeFlow()
                }
            }
        }
    }
}
