import QtQuick
import HelvaneUI

// Stands in for the card tile until that view is built: it takes the real
// view's card (its place in the block's cards) and draws nothing.
Item {
    property canvasblock block
    property int card
    property canvascontext context
}
