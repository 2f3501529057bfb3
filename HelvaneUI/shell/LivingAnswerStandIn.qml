import QtQuick

// Stands in for the living answer of the home (the orb, the question, the
// reply in its bubble and the canvas in their placement) until it is
// built: its inputs, nothing drawn.
Item {
    property var home: ({})

    objectName: "livingAnswer"
}
