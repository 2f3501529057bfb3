import QtQuick
import QtQuick.Layouts
import HelvaneUI

// One project of the Projects page as a card: its picture, name and what
// its workers are doing, and the featured worker's strip. A click anywhere
// inside the rounded face calls `open`; under the pointer the face lights,
// its rim takes the project's tint and it grows a little, on a spring.
// `card` is one of the route's `cards`.
FocusableButton {
    id: root

    property var card: ({})
    property bool editable: false
    property bool takesDrops: false
    readonly property var face: ProjectsRouteLooks.cardFace(root.HoverMoves.pointed, root.card.tint ?? "transparent",
                                                                  root.Environment.palette)
    readonly property bool springs: !root.Environment.isStaticRender && !root.Environment.reduceMotion

    signal open()
    signal editIcon()
    signal dropIcon(url file)

    ringRadius: ProjectsRouteLooks.cardRadius
    hoverEnabled: !Environment.isStaticRender
    padding: ProjectsRouteLooks.cardPadding
    implicitWidth: body.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(ProjectsRouteLooks.cardMinHeight, body.implicitHeight + topPadding + bottomPadding)
    scale: face.scale
    containmentMask: RoundedHitMask {
        width: root.width
        height: root.height
        radius: ProjectsRouteLooks.cardRadius
    }
    Accessible.role: Accessible.Button
    Accessible.name: root.card.name ?? ""
    onClicked: root.open()

    Behavior on scale {
        enabled: root.springs
        NumberAnimation {
            duration: ProjectsRouteLooks.hoverSpring.duration
            easing: ProjectsRouteLooks.hoverSpring.easing
        }
    }

    background: Rectangle {
        radius: ProjectsRouteLooks.cardRadius
        color: root.face.fill
        border.width: ProjectsRouteLooks.cardBorderWidth
        border.color: root.face.border

        Behavior on color {
            enabled: root.springs
            ColorAnimation {
                duration: ProjectsRouteLooks.hoverSpring.duration
                easing: ProjectsRouteLooks.hoverSpring.easing
            }
        }
        Behavior on border.color {
            enabled: root.springs
            ColorAnimation {
                duration: ProjectsRouteLooks.hoverSpring.duration
                easing: ProjectsRouteLooks.hoverSpring.easing
            }
        }
    }

    // The label lies over the button as a child of its own, not as its
    // deferred content item, so its ids are known at once.
    ColumnLayout {
        id: body
        x: root.leftPadding
        y: root.topPadding
        width: root.availableWidth
        spacing: ProjectsRouteLooks.cardSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: ProjectsRouteLooks.headerSpacing

            ProjectAvatar {
                objectName: "cardAvatar"
                projectId: root.card.id ?? ""
                name: root.card.name ?? ""
                icon: root.card.icon ?? null
                size: ProjectsRouteLooks.avatarSize
                showEdit: root.HoverMoves.pointed
                editable: root.editable
                takesDrops: root.takesDrops
                onEdit: root.editIcon()
                onDrop: file => root.dropIcon(file)
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: ProjectsRouteLooks.nameSpacing

                Text {
                    objectName: "cardName"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.card.name ?? ""
                    font: ProjectsRouteLooks.cardNameFont
                    color: root.Environment.palette.primary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                RowLayout {
                    spacing: ProjectsRouteLooks.statusLineSpacing

                    LiveDot {
                        objectName: "cardLiveDot"
                        visible: root.card.working ?? false
                        color: ProjectsRouteLooks.workingBlue
                        size: ProjectsRouteLooks.liveDotSize
                        // A hidden dot does not pulse: it would keep the
                        // window drawing frames for nothing.
                        active: visible
                    }
                    Text {
                        objectName: "cardStatus"
                        textFormat: Text.PlainText
                        text: root.card.statusText ?? ""
                        font: ProjectsRouteLooks.cardStatusFont
                        color: (root.card.working ?? false) ? ProjectsRouteLooks.workingBlue
                                                            : root.Environment.palette.muted
                    }
                }
            }
            Symbol {
                objectName: "cardArrow"
                Layout.alignment: Qt.AlignVCenter
                name: "arrow.up.right"
                size: ProjectsRouteLooks.arrowSize
                color: root.Environment.palette.muted
                opacity: root.face.arrowOpacity
            }
        }

        Rectangle {
            objectName: "workerStrip"
            visible: root.card.hasWorker ?? false
            Layout.fillWidth: true
            implicitHeight: strip.implicitHeight + 2 * ProjectsRouteLooks.stripPadding
            radius: ProjectsRouteLooks.stripRadius
            color: ProjectsRouteLooks.stripFill(root.Environment.palette)

            RowLayout {
                id: strip
                anchors.fill: parent
                anchors.margins: ProjectsRouteLooks.stripPadding
                spacing: ProjectsRouteLooks.stripSpacing

                ProviderTile {
                    provider: root.card.workerProvider ?? "custom"
                    size: ProjectsRouteLooks.providerSize
                    running: root.card.workerActive ?? false
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Text {
                        objectName: "workerTitle"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: root.card.workerTitle ?? ""
                        font: ProjectsRouteLooks.workerTitleFont
                        color: root.Environment.palette.primary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Text {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: root.card.workerLine ?? ""
                        font: ProjectsRouteLooks.workerLineFont
                        color: root.Environment.palette.secondary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                Text {
                    objectName: "workerMore"
                    visible: text.length > 0
                    textFormat: Text.PlainText
                    text: root.card.more ?? ""
                    font: ProjectsRouteLooks.moreFont
                    color: root.Environment.palette.muted
                }
            }
        }
    }
}
