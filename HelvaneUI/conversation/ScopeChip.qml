import QtQuick
import HelvaneUI

// The project scope as a compact chip: the project's name or "Auto", and a
// menu of "Auto" and the first 200 projects that sets it.
ChoiceChip {
    id: root

    property ScopeChoiceModel model: ScopeChoiceModel {}

    objectName: "scopeChip"
    menuName: "scopeMenu"
    text: model.scopeName
    mostWidth: ComposerLooks.scopeChipMostWidth
    firstTitle: model.autoTitle
    titles: model.chipTitles
    Accessible.name: model.scopeLabel

    onChosenFirst: model.chooseAuto()
    onChosen: index => model.chooseListed(index)
}
