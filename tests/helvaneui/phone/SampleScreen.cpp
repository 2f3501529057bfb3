/*
 * Builds QML source text for a scene to compile. Both inStack() and alone() begin with
 * component(), which only defines the sample, and append the item that creates it: a StackView
 * through `initialItem`, or a Loader. The lines from imports() have to stand ahead of that text,
 * since the sample uses ColumnLayout and the stack uses the `T` prefix.
 */
#include "SampleScreen.h"

namespace samplescreen {

QByteArray component() {
    // A QML Component draws nothing until something instantiates it, and its id `sample` is how
    // the appended text refers to it, so renaming the id means changing inStack() and alone() too.
    // In this raw string a closing parenthesis directly followed by a double quote would end the
    // literal early.
    return R"(
        Component {
            id: sample
            PhoneScreen {
                title: "Home"; subtitle: "2 working · 1 ready"; back: "Projects"; bottomInset: 70
                trailing: [
                    GlassIconButton { objectName: "sampleMore"; symbol: "ellipsis"; label: "More" },
                    GlassIconButton { symbol: "plus"; label: "New project" }
                ]
                Column {
                    width: parent.width
                    spacing: 14
                    PhoneCounters { width: parent.width; items: [["3", "resources"], ["2", "working"], ["1", "ready"]] }
                    PhoneSegmented {
                        width: parent.width; selection: "activity"
                        options: ["activity", "results", "memory"]
                        label: function (option) { return option === "activity" ? "Activity"
                                                          : option === "results" ? "Results" : "Memory" }
                    }
                    PhoneSection {
                        width: parent.width; header: "Agents"; footer: "Sorted by what needs you first."
                        PhoneRow { title: "Claude"; subtitle: "Working · shared"; icon: RowIcons.provider("claude"); separator: true }
                        PhoneRow { title: "GitHub"; subtitle: "Connected"; icon: RowIcons.brand("github"); separator: true }
                        PhoneRow { title: "Wi-Fi"; icon: RowIcons.symbol("wifi"); separator: true }
                        PhoneRow { title: "Section 2"; icon: RowIcons.glyph("§"); separator: true }
                        PhoneRow { title: "Ödön Kovács"; icon: RowIcons.initial("ödön") }
                    }
                    LiveActivityBanner {
                        provider: "codex"; title: "Codex"; detail: "Refactoring the parser"; working: 2; ready: 1
                    }
                    ColumnLayout {
                        width: parent.width
                        spacing: 10
                        StyledButton { buttonStyle: ButtonKinds.PhoneProminent; text: "Approve plan" }
                        StyledButton { buttonStyle: ButtonKinds.PhoneSecondary; text: "Later" }
                        StyledButton { buttonStyle: ButtonKinds.PhoneDestructive; text: "Stop agent" }
                    }
                }
            }
        }
    )";
}

// `shownTrailing` follows the stack's current page, and its change handler gives the page's
// trailing controls a new visual parent, the bar's Row, which then lays them out 10 apart. Until
// the stack has a page, the list is empty and the title blank. The bar's height of 44 is also the
// stack's `y` and is taken off its height; the three must change together.
QByteArray inStack() {
    return component() + R"(
        Item {
            objectName: "stackHost"
            anchors.fill: parent
            readonly property var shownTrailing: stack.currentItem ? stack.currentItem.trailing : []
            onShownTrailingChanged: {
                for (let at = 0; at < shownTrailing.length; ++at) {
                    shownTrailing[at].parent = barTrailing
                }
            }
            T.StackView {
                id: stack
                objectName: "stack"
                y: 44
                width: parent.width
                height: parent.height - 44
                initialItem: sample
            }
            Rectangle {
                objectName: "navigationBar"
                width: parent.width
                height: 44
                color: "black"
                Text {
                    objectName: "navigationTitle"
                    anchors.centerIn: parent
                    text: stack.currentItem ? stack.currentItem.title : ""
                    color: Environment.palette.primary
                    font.family: Fonts.family
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                }
                Row {
                    id: barTrailing
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                }
            }
        }
    )";
}

// The result is two sibling objects, not a whole QML document, which has a single root. The Loader
// gets its size from its anchors and resizes the loaded screen to match, so the sample needs no
// size of its own.
QByteArray alone() {
    return component() + R"(
        Loader { objectName: "sampleLoader"; anchors.fill: parent; sourceComponent: sample }
    )";
}

// Each import ends with a newline, so more source can follow directly.
QByteArray imports() {
    return "import QtQuick.Layouts\nimport QtQuick.Templates as T\n";
}

}  // namespace samplescreen
