import QtQuick
import HelvaneUI

// Stands in for the git event block until that view is built: it takes the
// real view's arguments (the block's records through `block`) and draws
// nothing.
Item {
    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
}
