import QtQuick
import HelvaneUI

// The skills the AI can use, in sections by where they come from (yours,
// shared with you, built in), each headed by its title in capitals and its
// count, the cards two to a row; a skill shared with the user names who
// shared it. Until the host's list comes, a reading row.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context

    implicitHeight: model.loaded ? sections.implicitHeight : reading.implicitHeight

    SkillsModel {
        id: model
        context: root.context
        staticRender: root.Environment.isStaticRender
        shown: root.visible
    }

    Row {
        id: reading
        objectName: "skillsReading"
        visible: !model.loaded
        spacing: SkillsBlockLooks.readingSpacing
        Spinner { anchors.verticalCenter: parent.verticalCenter }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: model.readingText
            font: SkillsBlockLooks.readingFont
            color: root.Environment.palette.secondary
        }
    }

    Column {
        id: sections
        visible: model.loaded
        width: root.width
        spacing: SkillsBlockLooks.sectionsSpacing

        Repeater {
            model: model.sections

            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Column {
                id: section
                objectName: "skillsSection"
                required property var modelData
                width: root.width
                spacing: SkillsBlockLooks.sectionSpacing

                Row {
                    spacing: SkillsBlockLooks.headSpacing
                    Text {
                        objectName: "skillsSectionTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: section.modelData.title
                        font: SkillsBlockLooks.titleFont
                        color: section.modelData.accent
                    }
                    Text {
                        objectName: "skillsSectionCount"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: section.modelData.count
                        font: SkillsBlockLooks.countFont
                        color: root.Environment.palette.muted
                    }
                }

                Repeater {
                    model: section.modelData.rows

                    Row {
                        id: pair
                        objectName: "skillsRow"
                        required property var modelData
                        // Two cards share the row; a single one takes half.
                        readonly property real cardWidth: (root.width - spacing) / 2
                        spacing: SkillsBlockLooks.rowSpacing

                        Repeater {
                            model: pair.modelData

                            Item {
                                id: card
                                objectName: "skillCard"
                                required property var modelData
                                width: pair.cardWidth
                                implicitHeight: content.implicitHeight + 2 * SkillsBlockLooks.cardPadding

                                Rectangle {
                                    anchors.fill: parent
                                    radius: SkillsBlockLooks.cardRadius
                                    color: SkillsBlockLooks.cardFill
                                }
                                Column {
                                    id: content
                                    x: SkillsBlockLooks.cardPadding
                                    y: SkillsBlockLooks.cardPadding
                                    width: card.width - 2 * SkillsBlockLooks.cardPadding
                                    spacing: SkillsBlockLooks.cardSpacing

                                    Item {
                                        width: parent.width
                                        implicitHeight: Math.max(name.implicitHeight, from.implicitHeight)

                                        Symbol {
                                            id: sparkles
                                            anchors.verticalCenter: parent.verticalCenter
                                            name: "sparkles"
                                            size: SkillsBlockLooks.symbolSize
                                            color: section.modelData.accent
                                        }
                                        Text {
                                            id: name
                                            objectName: "skillName"
                                            x: sparkles.width + SkillsBlockLooks.headSpacing
                                            width: parent.width - x - (from.visible ? from.implicitWidth + SkillsBlockLooks.headSpacing : 0)
                                            anchors.verticalCenter: parent.verticalCenter
                                            textFormat: Text.PlainText
                                            text: card.modelData.name
                                            elide: Text.ElideMiddle
                                            maximumLineCount: 1
                                            font: SkillsBlockLooks.nameFont
                                            color: root.Environment.palette.primary
                                        }
                                        Text {
                                            id: from
                                            objectName: "skillFrom"
                                            visible: card.modelData.showsFrom
                                            anchors.right: parent.right
                                            anchors.verticalCenter: parent.verticalCenter
                                            textFormat: Text.PlainText
                                            text: card.modelData.from
                                            font: SkillsBlockLooks.fromFont
                                            color: root.Environment.palette.muted
                                        }
                                    }
                                    Text {
                                        objectName: "skillDescription"
                                        width: parent.width
                                        textFormat: Text.PlainText
                                        text: card.modelData.description
                                        wrapMode: Text.Wrap
                                        maximumLineCount: SkillsBlockLooks.descriptionLines
                                        elide: Text.ElideRight
                                        font: SkillsBlockLooks.descriptionFont
                                        color: root.Environment.palette.secondary
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
