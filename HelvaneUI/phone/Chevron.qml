import QtQuick
import HelvaneUI

// The disclosure mark of a row that leads somewhere.
Symbol {
    name: "chevron.right"
    size: PhoneTokens.chevronSize
    color: PhoneTokens.chevronColor
    Accessible.ignored: true
}
