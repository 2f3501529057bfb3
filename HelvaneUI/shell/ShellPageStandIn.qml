import QtQuick

// Stands in for an expanded page of the shell until the expanded column
// is built: the page's room, nothing drawn.
Item {
    property string route

    objectName: "shellPage"
}
