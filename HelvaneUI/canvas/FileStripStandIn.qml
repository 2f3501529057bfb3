import QtQuick
import HelvaneUI

// Stands in for the file strip until that view is built: it takes the real
// view's paths and open action and draws nothing.
Item {
    property var paths: []

    signal open(string path)
}
