import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The first screen of the phone: the header with the user's AI and its
// live counts, three counters, what needs the user, the projects and what
// is ready. `model` (a `PhoneHomeModel`) decides everything shown and the
// route of every tap; the screen only lays it out.
PhoneScreen {
    id: root

    readonly property PhoneHomeModel model: PhoneHomeModel {
        objectName: "phoneHomeModel"
    }
    readonly property var screenLook: PhoneScreenLooks.home()
    readonly property var texts: model.texts

    title: texts.title
    subtitle: model.dateLine
    bottomInset: screenLook.bottomInset
    trailing: [
        GlassIconButton {
            objectName: "phoneHomeSearch"
            symbol: "magnifyingglass"
            label: root.texts.search
        },
        GlassIconButton {
            objectName: "phoneHomeAccount"
            symbol: "person.crop.circle"
            label: root.texts.account
        }
    ]

    Column {
        width: parent.width

        FocusableButton {
            objectName: "phoneHomeHeader"
            width: parent.width
            implicitHeight: implicitContentHeight
            onClicked: root.model.openConversation()

            contentItem: RowLayout {
                spacing: root.screenLook.headerSpacing
                AssistantMark {
                    size: root.screenLook.markSize
                    activity: root.model.activity
                }
                LiveCounts {
                    working: root.model.working
                    ready: root.model.ready
                    needsYou: root.model.needsYou
                    size: root.screenLook.countsSize
                }
                Item {
                    Layout.fillWidth: true
                }
                ProvenanceBadge {
                    provenance: root.model.provenance
                    compact: true
                }
            }
        }

        Item {
            width: parent.width
            height: root.screenLook.countersTop
        }
        PhoneCounters {
            objectName: "phoneHomeCounters"
            width: parent.width
            items: root.model.counters
        }

        PhoneSection {
            objectName: "phoneHomeNeedsYou"
            width: parent.width
            visible: root.model.needsYouRows.length > 0
            header: root.texts.needsYouHeader

            Repeater {
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline delegate; they resolve at run time.
                // qmllint disable unqualified
                model: root.model.needsYouRows
                PhoneRow {
                    id: needsYouRow
                    required property var modelData
                    objectName: "phoneHomeNeedsYouRow"
                    title: modelData.title
                    subtitle: modelData.subtitle
                    icon: RowIcons.glyph(modelData.glyph)
                    separator: modelData.separator
                    trailing: Component {
                        FocusableButton {
                            ringRadius: height / 2
                            objectName: "phoneHomeReview"
                            padding: 0
                            leftPadding: root.screenLook.reviewPaddingH
                            rightPadding: root.screenLook.reviewPaddingH
                            topPadding: root.screenLook.reviewPaddingV
                            bottomPadding: root.screenLook.reviewPaddingV
                            implicitWidth: implicitContentWidth + leftPadding + rightPadding
                            implicitHeight: implicitContentHeight + topPadding + bottomPadding
                            Accessible.role: Accessible.Button
                            Accessible.name: root.texts.review
                            onClicked: root.model.review()
                            contentItem: Text {
                                textFormat: Text.PlainText
                                text: root.texts.review
                                font.family: Fonts.family
                                font.pixelSize: root.screenLook.reviewSize
                                font.weight: Font.DemiBold
                                color: root.screenLook.reviewText
                            }
                            background: Rectangle {
                                radius: height / 2
                                color: root.screenLook.reviewFill
                            }
                        }
                    }
                }
            }
        }

        PhoneSection {
            objectName: "phoneHomeProjects"
            width: parent.width
            header: root.texts.projectsHeader
            footer: root.model.projectsFooter

            Repeater {
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline delegate; they resolve at run time.
                // qmllint disable unqualified
                model: root.model.projectRows
                FocusableButton {
                    id: projectButton
                    required property var modelData
                    required property int index
                    objectName: "phoneHomeProjectRow"
                    width: parent ? parent.width : 0
                    implicitHeight: implicitContentHeight
                    Accessible.role: Accessible.Button
                    Accessible.name: PhoneLooks.rowLabel(modelData.title, modelData.subtitle)
                    onClicked: root.model.openProject(index)
                    contentItem: PhoneRow {
                        title: projectButton.modelData.title
                        subtitle: projectButton.modelData.subtitle
                        icon: RowIcons.glyph(projectButton.modelData.glyph)
                        separator: projectButton.modelData.separator
                        trailing: Component {
                            Row {
                                spacing: root.screenLook.trailingSpacing
                                ProviderDiscs {
                                    anchors.verticalCenter: parent.verticalCenter
                                    providers: projectButton.modelData.marks
                                    look: root.screenLook
                                    markName: "phoneHomeProviderMark"
                                }
                                Chevron {
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                            }
                        }
                    }
                }
            }
        }

        PhoneSection {
            objectName: "phoneHomeReady"
            width: parent.width
            visible: root.model.readyRows.length > 0
            header: root.texts.readyHeader

            Repeater {
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline delegate; they resolve at run time.
                // qmllint disable unqualified
                model: root.model.readyRows
                FocusableButton {
                    id: readyButton
                    required property var modelData
                    objectName: "phoneHomeReadyRow"
                    width: parent ? parent.width : 0
                    implicitHeight: implicitContentHeight
                    Accessible.role: Accessible.Button
                    Accessible.name: PhoneLooks.rowLabel(modelData.title, modelData.subtitle)
                    onClicked: root.model.openReady()
                    contentItem: PhoneRow {
                        title: readyButton.modelData.title
                        subtitle: readyButton.modelData.subtitle
                        icon: RowIcons.glyph(readyButton.modelData.glyph)
                        separator: readyButton.modelData.separator
                    }
                }
            }
        }
    }
}
