import HelvaneUI

// Qt's shared tooltip, which every `ToolTip.text` shows, in the product's look.
AppToolTip {}
