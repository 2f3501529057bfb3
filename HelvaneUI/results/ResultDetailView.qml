import QtQuick
import HelvaneUI

// The full page of one result: the header (project, kind and topic, the
// title, the badges, the revision and "as of"), then the revocation notice,
// or the availability note, the content, the action bar and the technical
// log, or the panel that waits for the content. Every button reports to the
// host through `detail`, which the host shows the result on.
Rectangle {
    id: root

    property ResultDetailModel detail: ResultDetailModel {}
    readonly property var look: detail.look
    readonly property var colours: detail.colours(Environment.palette)

    color: colours.background

    AdaptiveScroll {
        id: scroll
        objectName: "detailScroll"
        anchors.fill: parent

        Column {
            id: page
            x: root.look.horizontalPadding
            width: scroll.width - 2 * root.look.horizontalPadding
            topPadding: root.colours.verticalPadding
            bottomPadding: root.colours.verticalPadding
            spacing: root.colours.spacing

            Column {
                objectName: "detailHeader"
                width: page.width
                spacing: root.colours.headerSpacing

                Item {
                    width: page.width
                    height: Math.max(meta.implicitHeight, provenance.implicitHeight)

                    PlainText {
                        id: meta
                        objectName: "detailMeta"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - (provenance.visible ? provenance.implicitWidth + root.colours.headerSpacing : 0)
                        wrapMode: Text.NoWrap
                        text: root.look.metaLine
                        font: root.colours.metaFont
                        color: root.colours.secondary
                    }
                    ProvenanceBadge {
                        id: provenance
                        objectName: "detailProvenance"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.look.showsProvenance
                        provenance: "fixture"
                        compact: root.look.compactProvenance
                    }
                }
                PlainText {
                    objectName: "detailTitle"
                    visible: root.look.hasTitle
                    width: page.width
                    text: root.look.title
                    font: root.colours.titleFont
                    color: root.colours.secondary
                }
                Row {
                    objectName: "detailBadges"
                    spacing: root.colours.badgeRowSpacing

                    ResultBadges {
                        anchors.verticalCenter: parent.verticalCenter
                        result: root.detail.badges
                    }
                    PlainText {
                        objectName: "detailRevision"
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.NoWrap
                        text: root.look.revision
                        font: root.colours.monoFont
                        color: root.colours.muted
                    }
                    PlainText {
                        objectName: "detailAsOf"
                        visible: root.look.hasAsOf
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.NoWrap
                        text: root.look.asOf
                        font: root.colours.metaFont
                        color: root.colours.muted
                    }
                }
            }

            StateContainer {
                objectName: "detailRevoked"
                visible: root.detail.body === "revoked"
                width: page.width
                viewState: root.detail.revokedState
            }

            Row {
                objectName: "detailNote"
                visible: root.detail.body === "content" && root.look.hasNote
                spacing: root.colours.noteSpacing

                StatusDot {
                    anchors.verticalCenter: parent.verticalCenter
                    color: root.colours.warning
                }
                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.NoWrap
                    text: root.look.note
                    font: root.colours.metaFont
                    color: root.colours.secondary
                }
            }

            AdaptiveResultView {
                objectName: "detailPresentation"
                visible: root.detail.body === "content" && root.detail.hasDescriptor
                width: page.width
                presentation: root.detail.presentation
            }
            PlainText {
                objectName: "detailSummary"
                visible: root.detail.body === "content" && !root.detail.hasDescriptor
                width: page.width
                text: root.detail.summary
                font: root.colours.summaryFont
                color: root.colours.primary
            }

            Column {
                objectName: "detailActions"
                visible: root.detail.body === "content"
                topPadding: root.colours.barTop
                spacing: root.colours.barSpacing

                StyledButton {
                    objectName: "detailAsk"
                    visible: root.detail.offersAsk
                    buttonStyle: ButtonKinds.ProminentChip
                    text: root.look.askLabel
                    symbol: root.look.askSymbol
                    Accessible.description: root.look.askHint
                    onClicked: root.detail.askAbout()
                }
                Row {
                    visible: root.detail.offersReceipt
                    spacing: root.colours.barSpacing

                    StyledButton {
                        objectName: "detailPin"
                        buttonStyle: ButtonKinds.Chip
                        text: root.look.pinLabel
                        onClicked: root.detail.togglePin()
                    }
                    StyledButton {
                        objectName: "detailArchive"
                        buttonStyle: ButtonKinds.Chip
                        text: root.look.archiveLabel
                        onClicked: root.detail.toggleArchive()
                    }
                    StyledButton {
                        objectName: "detailMarkUnread"
                        buttonStyle: ButtonKinds.Chip
                        text: root.look.markUnreadLabel
                        onClicked: root.detail.markUnread()
                    }
                }
                Row {
                    objectName: "detailTyped"
                    visible: root.detail.typedActions.length > 0
                    spacing: root.colours.barSpacing

                    // Qt 6.4's linter does not see the ids of the enclosing
                    // file inside an inline delegate; they resolve at run
                    // time.
                    // qmllint disable unqualified
                    Repeater {
                        model: root.detail.typedActions

                        StyledButton {
                            required property var modelData
                            objectName: "detailTyped:" + modelData.label
                            buttonStyle: ButtonKinds.Chip
                            text: modelData.label
                            onClicked: root.detail.runTyped(modelData.index)
                        }
                    }
                    // qmllint enable unqualified
                }
            }

            Loader {
                objectName: "detailLog"
                active: root.detail.body === "content" && root.detail.hasLog
                visible: active
                width: page.width
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline component; they resolve at run time.
                // qmllint disable unqualified
                sourceComponent: DiagnosticsDisclosure {
                    payload: root.detail.log
                }
                // qmllint enable unqualified
            }

            Column {
                objectName: "detailWaiting"
                visible: root.detail.body === "waiting"
                width: page.width
                spacing: root.colours.waitingSpacing

                PlainText {
                    objectName: "detailWaitingTitle"
                    width: page.width
                    text: root.look.waitingTitle
                    font: root.colours.waitingTitleFont
                    color: root.colours.primary
                }
                PlainText {
                    width: page.width
                    text: root.look.waitingText
                    font: root.colours.metaFont
                    color: root.colours.secondary
                }
                PlainText {
                    objectName: "detailWaitingLine"
                    width: page.width
                    text: root.look.waitingLine
                    font: root.colours.metaFont
                    color: root.colours.muted
                }
            }
        }
    }
}
