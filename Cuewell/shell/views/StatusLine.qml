import QtQuick
import HelvaneUI

// One line of status under a panel's content ("Starting…", a failure).
PlainText {
    maximumLineCount: 1
    wrapMode: Text.NoWrap
}
