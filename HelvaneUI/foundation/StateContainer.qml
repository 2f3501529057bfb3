import QtQuick
import HelvaneUI

// Draws a view's data in its state: a spinner while loading, a notice when
// there is nothing, no access or an error (with "Try again" when trying
// again can help and a `retry` function is given), a banner over stale,
// offline or partly loaded content, or the content alone. `viewState` is a
// view state map ({case, value, lastUpdated, text, retryable, missing});
// `content` is a component with a `value` property that draws a value.
Column {
    id: root

    property var viewState: ({ "case": "loading" })
    property var retry: null
    property Component content

    readonly property var look: StateLooks.describe(viewState, typeof retry === "function", Environment.palette)

    spacing: look.showsRetry ? 8 : 6

    component Notice: Column {
        property string glyph
        property string title
        property string message
        property color tint

        width: parent ? parent.width : 0
        topPadding: 28
        bottomPadding: 28
        spacing: 6
        Accessible.role: Accessible.StaticText
        Accessible.name: glyph + " " + title + ", " + message

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: parent.glyph
            font.family: Fonts.family
            font.pixelSize: 22
            font.weight: Font.DemiBold
            color: parent.tint
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            textFormat: Text.PlainText
            text: parent.title
            font: Fonts.bodyEmphasis
            color: Environment.palette.primary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            textFormat: Text.PlainText
            text: parent.message
            font: Fonts.meta
            color: Environment.palette.secondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    Item {
        objectName: "stateSpinner"
        visible: root.look.showsSpinner
        width: root.width
        height: Math.max(80, spinnerRow.implicitHeight)
        Accessible.role: Accessible.StaticText
        Accessible.name: root.look.spinnerLabel
        Row {
            id: spinnerRow
            anchors.centerIn: parent
            spacing: 8
            Spinner { anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.look.spinnerText
                font: Fonts.meta
                color: root.Environment.palette.secondary
            }
        }
    }
    Row {
        objectName: "stateBanner"
        visible: root.look.showsBanner
        topPadding: 6
        bottomPadding: 6
        spacing: 6
        StatusDot {
            anchors.verticalCenter: parent.verticalCenter
            color: root.look.bannerTint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.look.bannerText
            font: Fonts.meta
            color: root.Environment.palette.secondary
        }
    }
    Notice {
        objectName: "stateNotice"
        visible: root.look.showsNotice
        glyph: root.look.noticeGlyph
        title: root.look.noticeTitle
        message: root.look.noticeMessage
        tint: root.look.noticeTint
    }
    StyledButton {
        objectName: "stateRetry"
        visible: root.look.showsRetry
        width: root.width
        buttonStyle: ButtonKinds.Secondary
        text: root.look.retryTitle
        onClicked: root.retry.call(root)
    }
    Loader {
        id: contentLoader
        objectName: "stateContent"
        visible: root.look.showsContent
        active: root.look.showsContent
        width: root.width
        sourceComponent: root.content
    }
    Binding {
        target: contentLoader.item
        property: "value"
        value: root.look.value
        when: contentLoader.status === Loader.Ready
    }
}
