import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The project's plans: the first seven, each ticked when done, with its
// detail and date; a plan read from a file opens that file. Without plans,
// a note on how they come.
InsightSection {
    id: root

    property ProjectInsightSectionsModel model
    readonly property var plans: model ? model.plans : ({})

    symbol: plans.symbol ?? ""
    title: plans.title ?? ""
    trailing: plans.trailing ?? ""

    Text {
        objectName: "plansEmpty"
        visible: root.plans.empty ?? false
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: root.plans.note ?? ""
        font: ProjectPageLooks.emptyNoteFont
        color: root.Environment.palette.secondary
    }
    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline delegate; they resolve at run time.
    // qmllint disable unqualified
    Repeater {
        model: root.plans.rows ?? []

        FocusableButton {
            id: plan
            required property var modelData
            objectName: "plan:" + modelData.id
            Layout.fillWidth: true
            implicitHeight: planRow.implicitHeight
            hoverEnabled: !Environment.isStaticRender
            Accessible.role: Accessible.Button
            Accessible.name: modelData.title
            onClicked: root.model.openPlan(modelData.index)

            RowLayout {
                id: planRow
                width: plan.width
                spacing: ProjectPageLooks.planSpacing

                Item {
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: ProjectPageLooks.planSymbolFrame
                    implicitHeight: planTitle.implicitHeight
                    Symbol {
                        objectName: "planSymbol"
                        anchors.centerIn: parent
                        name: plan.modelData.symbol
                        size: ProjectPageLooks.planSymbolSize
                        color: plan.modelData.done ? root.Environment.palette.success
                                                   : root.Environment.palette.secondary
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: ProjectPageLooks.textSpacing

                    Text {
                        id: planTitle
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: plan.modelData.title
                        font: ProjectPageLooks.planTitleFont
                        color: plan.modelData.done ? root.Environment.palette.secondary
                                                   : root.Environment.palette.primary
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    Text {
                        visible: plan.modelData.detail.length > 0
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: plan.modelData.detail
                        font: ProjectPageLooks.detailFont
                        color: root.Environment.palette.muted
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }
                Text {
                    objectName: "planDate"
                    Layout.alignment: Qt.AlignTop
                    visible: plan.modelData.date.length > 0
                    textFormat: Text.PlainText
                    text: plan.modelData.date
                    font: ProjectPageLooks.dateFont
                    color: root.Environment.palette.muted
                }
            }
        }
    }
    // qmllint enable unqualified
}
