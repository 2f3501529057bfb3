pragma ComponentBehavior: Bound

import QtQuick
import HelvaneUI

// The phone's message bar along the bottom of its screens: a glass "+"
// whose menu chooses the AI and the project new turns go to, and a glass
// pill with the field, the chosen AI's mark, the chosen project's chip and
// the send button ("waveform" while the draft is blank, which still sends
// the draft's attachments). It keeps nothing: `model` (a
// `PhoneComposerModel` the host gives the store and the projects) reads
// the store and writes every edit, choice and send to it.
Item {
    id: root

    readonly property PhoneComposerModel model: PhoneComposerModel {
        objectName: "phoneComposerModel"
    }
    readonly property var look: PhoneLooks.composer()
    readonly property var texts: model.texts
    readonly property motion hover: MotionContexts.animation(MotionContexts.Hover, Environment.reduceMotion)

    objectName: "phoneComposer"
    implicitWidth: PhoneTokens.size.width
    implicitHeight: root.look.height

    Row {
        anchors.fill: parent
        anchors.leftMargin: root.look.paddingH
        anchors.rightMargin: root.look.paddingH
        spacing: root.look.spacing

        FocusableButton {
            id: plus
            objectName: "phoneComposerPlus"
            width: root.look.height
            height: root.look.height
            Accessible.role: Accessible.ButtonMenu
            Accessible.name: root.model.scopeLabel
            onClicked: menu.open()

            background: GlassCapsule {
                circle: true
            }
            contentItem: Item {
                Symbol {
                    anchors.centerIn: parent
                    name: "plus"
                    size: root.look.plusSize
                    color: root.Environment.palette.primary
                }
            }

            // It opens upwards from the button, its foot kept on the
            // button's top however many items it holds. Its list lays out
            // the items added since it last showed before it opens, so its
            // first frame already stands where it stays.
            AppMenu {
                id: menu
                objectName: "phoneComposerMenu"
                y: -height
                onAboutToShow: (contentItem as ListView)?.forceLayout()

                PhoneMenuSection {
                    title: root.texts.aiSection
                }
                ChoiceMenuItem {
                    objectName: "phoneComposerAutoAI"
                    title: root.texts.autoAI
                    onTriggered: root.model.chooseProvider("")
                }
                Instantiator {
                    model: root.model.providerItems
                    delegate: ChoiceMenuItem {
                        required property var modelData
                        objectName: "phoneComposerProvider"
                        title: modelData.title
                        onTriggered: root.model.chooseProvider(modelData.provider)
                    }
                    onObjectAdded: (index, object) => menu.insertItem(index + 2, object)
                    onObjectRemoved: (index, object) => menu.removeItem(object)
                }
                PhoneMenuSection {
                    title: root.texts.projectSection
                }
                ChoiceMenuItem {
                    objectName: "phoneComposerAutoProject"
                    title: root.texts.autoProject
                    onTriggered: root.model.chooseProject("")
                }
                Instantiator {
                    model: root.model.projectItems
                    delegate: ChoiceMenuItem {
                        required property var modelData
                        objectName: "phoneComposerProject"
                        title: modelData.title
                        onTriggered: root.model.chooseProject(modelData.id)
                    }
                    onObjectAdded: (index, object) => menu.addItem(object)
                    onObjectRemoved: (index, object) => menu.removeItem(object)
                }
            }
        }

        GlassCapsule {
            objectName: "phoneComposerPill"
            width: parent.width - plus.width - parent.spacing
            height: root.look.height

            Row {
                anchors.fill: parent
                anchors.leftMargin: root.look.pillPaddingLeft
                anchors.rightMargin: root.look.pillPaddingRight
                spacing: root.look.pillSpacing

                AdaptiveTextField {
                    id: field
                    objectName: "phoneComposerField"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - mark.width - chip.width - send.width
                           - parent.spacing * ((mark.visible ? 1 : 0) + (chip.visible ? 1 : 0) + 1)
                    controlled: true
                    placeholder: root.texts.placeholder
                    text: root.model.draft
                    font.family: Fonts.family
                    font.pixelSize: root.look.fieldSize
                    textColor: root.Environment.palette.primary
                    onEdited: text => root.model.edit(text)
                    onSubmitted: root.model.send()
                }
                BrandLogo {
                    id: mark
                    objectName: "phoneComposerMark"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.model.providerMark.length > 0
                    width: visible ? implicitWidth : 0
                    markId: visible ? root.model.providerMark : "custom"
                    size: root.look.markSize
                }
                Rectangle {
                    id: chip
                    objectName: "phoneComposerChip"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.model.scopeChip.length > 0
                    width: visible ? chipText.implicitWidth + 2 * root.look.chipPaddingH : 0
                    height: chipText.implicitHeight + 2 * root.look.chipPaddingV
                    radius: height / 2
                    color: root.look.chipFill
                    Text {
                        id: chipText
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: root.model.scopeChip
                        font.family: Fonts.family
                        font.pixelSize: root.look.chipSize
                        font.weight: Font.Medium
                        color: root.Environment.palette.secondary
                    }
                }
                FocusableButton {
                    id: send
                    ringRadius: width / 2
                    objectName: "phoneComposerSend"
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.look.sendSide
                    height: root.look.sendSide
                    Accessible.role: Accessible.Button
                    Accessible.name: root.model.sendLabel
                    onClicked: root.model.send()

                    background: Rectangle {
                        radius: width / 2
                        color: root.model.blank ? "transparent" : root.look.sendFill
                        Behavior on color {
                            enabled: root.hover.animated && !root.Environment.isStaticRender
                            ColorAnimation { duration: root.hover.duration; easing: root.hover.easing }
                        }
                    }
                    contentItem: Item {
                        Symbol {
                            objectName: "phoneComposerSendSymbol"
                            anchors.centerIn: parent
                            name: root.model.sendSymbol
                            size: root.look.sendSymbolSize
                            color: root.model.blank ? root.Environment.palette.primary : root.look.sendSymbolColour
                            Behavior on color {
                                enabled: root.hover.animated && !root.Environment.isStaticRender
                                ColorAnimation { duration: root.hover.duration; easing: root.hover.easing }
                            }
                        }
                    }
                }
            }
        }
    }
}
