import QtQuick
import HelvaneUI

// Stands in for the speech bubble block until that view is built: it takes the
// real view's arguments (the block's records through `block`) and draws
// nothing.
Item {
    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    property string text
    property string tone
    property var chips
}
