import QtQuick
import HelvaneUI

// The planning calendar: the month and year looked at, a line naming the
// selected day, the day / week / month picker and the previous, Today and
// next controls; then the week strip or the month grid by mode; then the
// selected day's agenda. The host owns the model (selected day, mode,
// entries, what Add and a row do); alone the view shows today.
Item {
    id: root

    property CalendarModel model: CalendarModel {}

    implicitWidth: 360
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width
        spacing: 10

        // The title beside the mode picker and the previous, Today and
        // next controls, or on a row of its own over them where the room
        // beside them is short (`CalendarHeaderLayout`): the month is drawn
        // whole, the year beside it or not at all, and only the selected
        // day's line may end in an ellipsis.
        Item {
            id: header
            objectName: "calendarHeader"
            readonly property var fit: CalendarLooks.headerFit(width, picker.implicitWidth, steps.implicitWidth,
                                                               root.model.monthNames, root.model.monthTitle,
                                                               root.model.yearRun)
            readonly property real controlsHeight: Math.max(picker.implicitHeight, steps.implicitHeight)
            width: parent.width
            height: fit.controlsBelow ? title.implicitHeight + fit.spacing + controlsHeight
                                      : Math.max(title.implicitHeight, controlsHeight)

            Column {
                id: title
                objectName: "calendarTitle"
                width: header.fit.titleWidth
                y: header.fit.controlsBelow ? 0 : (header.height - implicitHeight) / 2
                // A text Qt cannot cut short enough is cut at the edge.
                clip: true
                spacing: 0
                Row {
                    Text {
                        id: monthRun
                        objectName: "calendarMonth"
                        width: Math.min(implicitWidth, title.width)
                        text: root.model.monthTitle
                        textFormat: Text.PlainText
                        font: CalendarLooks.monthFont
                        color: root.Environment.palette.primary
                        elide: Text.ElideRight
                    }
                    Text {
                        id: yearRun
                        objectName: "calendarYear"
                        visible: header.fit.showsYear
                        anchors.baseline: monthRun.baseline
                        text: root.model.yearRun
                        textFormat: Text.PlainText
                        font: CalendarLooks.yearFont
                        color: root.Environment.palette.secondary
                    }
                }
                Text {
                    id: headerLine
                    objectName: "calendarHeaderLine"
                    width: Math.min(implicitWidth, title.width)
                    text: root.model.headerLine
                    textFormat: Text.PlainText
                    font: CalendarLooks.headerLineFont
                    color: root.Environment.palette.secondary
                    elide: Text.ElideRight
                }
            }

            Item {
                id: picker
                objectName: "calendarModePicker"
                x: header.fit.pickerX
                y: header.fit.controlsBelow ? header.height - (header.controlsHeight + height) / 2
                                            : (header.height - height) / 2
                width: implicitWidth
                height: implicitHeight
                implicitWidth: segments.implicitWidth + 4
                implicitHeight: segments.implicitHeight + 4
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: CalendarLooks.pickerTrack
                }
                Row {
                    id: segments
                    x: 2
                    y: 2
                    Repeater {
                        model: 3
                        // Qt 6.4's linter does not see the ids of the enclosing file inside an
                        // inline delegate; they resolve at run time.
                        // qmllint disable unqualified
                        FocusableButton {
                            id: segment
                            required property int index
                            // {mode, label, current}, kept in place as the mode changes.
                            readonly property var modelData: root.model.segments[segment.index]
                            ringRadius: height / 2
                            objectName: "calendarSegment-" + modelData.mode
                            leftPadding: 9
                            rightPadding: 9
                            topPadding: 4
                            bottomPadding: 4
                            implicitWidth: implicitContentWidth + leftPadding + rightPadding
                            implicitHeight: implicitContentHeight + topPadding + bottomPadding
                            Accessible.name: modelData.label
                            background: Rectangle {
                                radius: height / 2
                                color: CalendarLooks.segmentFill
                                opacity: segment.modelData.current ? 1 : 0
                                Behavior on opacity {
                                    NumberAnimation {
                                        duration: CalendarLooks.modeMotion.duration
                                        easing: CalendarLooks.modeMotion.easing
                                    }
                                }
                            }
                            contentItem: Text {
                                text: segment.modelData.label
                                textFormat: Text.PlainText
                                font: CalendarLooks.segmentFont
                                color: CalendarLooks.segmentLabelColour(segment.modelData.current,
                                                                        root.Environment.palette)
                            }
                            onClicked: root.model.selectMode(segment.modelData.mode)
                        }
                    }
                }
            }

            Row {
                id: steps
                objectName: "calendarSteps"
                x: header.fit.stepsX
                y: header.fit.controlsBelow ? header.height - (header.controlsHeight + height) / 2
                                            : (header.height - height) / 2
                spacing: 2
                CalendarRoundButton {
                    objectName: "calendarPrevious"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "chevron.left"
                    onClicked: root.model.step(-1)
                }
                FocusableButton {
                    id: todayButton
                    ringRadius: height / 2
                    objectName: "calendarToday"
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 8
                    rightPadding: 8
                    topPadding: 4
                    bottomPadding: 4
                    implicitWidth: implicitContentWidth + leftPadding + rightPadding
                    implicitHeight: implicitContentHeight + topPadding + bottomPadding
                    Accessible.name: CalendarLooks.todayLabel
                    background: Rectangle {
                        radius: height / 2
                        color: CalendarLooks.controlFill
                    }
                    contentItem: Text {
                        text: CalendarLooks.todayLabel
                        textFormat: Text.PlainText
                        font: CalendarLooks.todayFont
                        color: root.Environment.palette.primary
                    }
                    onClicked: root.model.showToday()
                }
                CalendarRoundButton {
                    objectName: "calendarNext"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "chevron.right"
                    onClicked: root.model.step(1)
                }
            }
        }

        CalendarWeekStrip {
            objectName: "calendarWeekStrip"
            width: parent.width
            visible: root.model.showsWeek
            model: root.model
        }

        CalendarMonthGrid {
            objectName: "calendarMonthGrid"
            width: parent.width
            visible: root.model.showsMonth
            model: root.model
        }

        CalendarAgenda {
            objectName: "calendarAgenda"
            width: parent.width
            model: root.model
        }
    }
}
