import QtQuick
import HelvaneUI

// What every placement of the living answer is given: the shell, the
// placement's layout, the canvas feed, the talk for the captions, and the
// key under which its scrolling part reports the height it needs (raised
// by `heightRaise`). It names where the home's one orb stands in it and
// the look of the assistant there.
Item {
    property NotchShellModel shell
    property LivingAnswerLayout layout: LivingAnswerLayout {}
    property ShellHomeCanvas canvas: ShellHomeCanvas {}
    property TalkStageModel talk: TalkStageModel {}
    property HeightPreference heightKey: null
    property real heightRaise: 0
    property Item orbSlot: null
    property AssistantHeaderLook orbLook: null
}
