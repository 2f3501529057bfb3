pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// One line of the talk as a card: what is said, the slide's pieces that
// come in with it and, on the current line, its controls. A tap on the
// card makes it the current line.
Rectangle {
    id: root

    property FlowRows rows: null
    property int i: 0
    readonly property var look: root.rows ? (root.rows.revision, root.rows.row(root.i))
                                          : ({ say: "", current: false, pieces: false, shown: [], missing: [],
                                               bringInDisabled: true, howAndBig: false, how: "", big: false,
                                               removable: false })
    readonly property var card: FlowLook.card(root.look.current)
    readonly property var texts: FlowLook.texts
    // The line's text field, for the editor and tests.
    readonly property alias field: said

    implicitHeight: parts.implicitHeight + 24
    radius: 10
    color: root.card.fill
    border.width: 1
    border.color: root.card.stroke

    TapHandler {
        onTapped: root.rows.select(root.i)
    }
    // The keyboard comes to this line's text after a line was added or
    // taken out from the keyboard; this row may be made anew for it.
    Connections {
        target: root.rows
        function onTypingLineChanged() { root.takeTyping(); }
    }
    Component.onCompleted: root.takeTyping()
    // Once the line brings in every piece of its slide, "+ Bring in" takes
    // no more presses: the keyboard goes on to the piece that came in last.
    function keyboardAfterBringing() {
        const back = bringIn.enabled ? bringIn : chips.itemAt(chips.count - 1);
        if (back)
            back.forceActiveFocus(Qt.TabFocusReason);
    }
    function typesHere() {
        return root.rows !== null && root.rows.typingLine === root.i;
    }
    function takeTyping() {
        if (root.typesHere())
            said.forceActiveFocus(Qt.TabFocusReason);
    }

    ColumnLayout {
        id: parts
        x: 12
        y: 12
        width: root.width - 24
        spacing: 8

        Item {
            Layout.fillWidth: true
            implicitHeight: said.implicitHeight

            TextEdit {
                id: said
                objectName: "lineText"
                width: parent.width
                visible: !root.Environment.isStaticRender
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                text: root.look.say
                color: Look.text
                selectionColor: Look.stroke
                font.family: Fonts.family
                font.pixelSize: 13
                onTextChanged: if (activeFocus) root.rows.write(root.i, text)
                // Tab moves on to the next line or control, as in every
                // other field, instead of writing a tab into what is said;
                // a line reached so is the current one, as a click makes it.
                activeFocusOnTab: true
                Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                onActiveFocusChanged: {
                    if (!activeFocus)
                        return;
                    if (root.typesHere())
                        root.rows.typingTaken();
                    if (!root.look.current)
                        root.rows.select(root.i);
                }
                // The field takes the press to place its cursor; a click in
                // it still makes its line the current one, as a click
                // anywhere else on the card does.
                TapHandler {
                    onTapped: root.rows.select(root.i)
                }
                Accessible.role: Accessible.EditableText
                Accessible.name: root.texts.placeholder
            }
            AppText {
                width: parent.width
                visible: root.Environment.isStaticRender || said.text.length === 0
                text: said.text.length > 0 ? said.text : root.texts.placeholder
                color: said.text.length > 0 ? Look.text : Look.faint
                size: 13
                wraps: true
            }
        }
        Flowing {
            objectName: "pieces"
            Layout.fillWidth: true
            visible: root.look.pieces
            spacing: 5

            Repeater {
                id: chips
                model: root.look.shown

                delegate: PieceChip {
                    id: chip

                    required property var modelData

                    objectName: "shownPiece"

                    strong: true
                    label: modelData.name
                    symbol: "xmark"
                    tooltip: root.texts.chipTip
                    Accessible.description: root.texts.chipTip
                    // The chip goes with its piece; the keyboard goes on to
                    // the bring-in menu, which now offers the piece.
                    onClicked: {
                        const keyboard = chip.activeFocus;
                        root.rows.leaveOnSlide(modelData.piece, root.i);
                        if (keyboard)
                            bringIn.forceActiveFocus(Qt.TabFocusReason);
                    }
                }
            }
            PieceChip {
                id: bringIn
                objectName: "bringIn"
                strong: false
                label: root.texts.bringIn
                Accessible.name: root.texts.bringInName
                Accessible.role: Accessible.ButtonMenu
                enabled: !root.look.bringInDisabled
                opensMenu: true
                onClicked: bringMenu.openUnder(bringIn)

                AppMenu {
                    id: bringMenu
                    objectName: "bringMenu"

                    Instantiator {
                        model: root.look.missing

                        delegate: AppMenuItem {
                            id: piece

                            required property var modelData

                            text: piece.modelData.name
                            // Closed first: bringing the piece in changes the
                            // missing pieces, which takes this item out of the
                            // menu before the menu could close on it.
                            onTriggered: {
                                const keyboard = bringMenu.fromKeyboard;
                                bringMenu.close();
                                root.rows.bringIn(piece.modelData.piece, root.i);
                                if (keyboard)
                                    root.keyboardAfterBringing();
                            }
                        }
                        onObjectAdded: (index, object) => bringMenu.insertItem(index, object)
                        onObjectRemoved: (index, object) => bringMenu.removeItem(object)
                    }
                }
            }
        }
        RowLayout {
            objectName: "lineControls"
            Layout.fillWidth: true
            visible: root.look.current
            spacing: 14

            LineControl {
                objectName: "readFromHere"
                label: root.texts.readFromHere
                symbol: "mic.fill"
                onClicked: root.rows.readFrom(root.i)
            }
            TextMenu {
                objectName: "howMenu"
                visible: root.look.howAndBig
                label: root.look.how
                items: root.rows ? root.rows.howItems : []
                onChosen: index => root.rows.setHow(root.i, index)
            }
            LineControl {
                objectName: "bigMoment"
                visible: root.look.howAndBig
                label: root.texts.bigMoment
                symbol: root.look.big ? "star.fill" : "star"
                color: root.look.big ? Look.warn : Look.soft
                tooltip: root.texts.bigTip
                onClicked: root.rows.pressBig(root.i)
            }
            Item {
                Layout.fillWidth: true
            }
            // Both change the lines; pressed from the keyboard, the keyboard
            // goes on in the text of the line the editor shows then.
            LineControl {
                id: addLine
                objectName: "addLine"
                symbol: "plus"
                tooltip: root.texts.addTip
                onClicked: root.rows.addAfter(root.i, addLine.activeFocus)
            }
            LineControl {
                id: removeLine
                objectName: "removeLine"
                enabled: root.look.removable
                symbol: "trash"
                tooltip: root.texts.removeTip
                onClicked: root.rows.remove(root.i, removeLine.activeFocus)
            }
        }
    }
}
