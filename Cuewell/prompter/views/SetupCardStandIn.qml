import QtQuick

// Where the setup card goes before a call; the card itself is not built
// yet, so the panel shows nothing here.
Item {
}
