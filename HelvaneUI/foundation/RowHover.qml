import QtQuick
import HelvaneUI

// The hover of a row of a list: `pointed` while the pointer is on the row
// and has moved there (`HoverMoves`). A row that comes under a still
// pointer (the list filling in or unfolding where it was clicked, a row
// taking a gone one's place) is not hovered until the user moves the
// pointer.
HoverHandler {
    id: root

    readonly property bool pointed: HoverMoves.pointed
}
