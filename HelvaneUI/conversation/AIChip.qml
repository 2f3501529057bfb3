import QtQuick
import HelvaneUI

// The AI that answers, as a chip with its mark: the chosen one, or "Auto"
// with a faint Claude mark for the user's primary AI; its menu sets it.
ChoiceChip {
    id: root

    property ScopeChoiceModel model: ScopeChoiceModel {}

    objectName: "aiChip"
    menuName: "aiMenu"
    text: model.providerName
    gap: ComposerLooks.aiChipSpacing
    firstTitle: model.autoProviderTitle
    titles: model.providerTitles
    Accessible.name: model.providerLabel

    onChosenFirst: model.chooseProvider("")
    onChosen: index => model.chooseProviderAt(index)

    markId: model.providerMark
    markOpacity: model.providerMarkOpacity
}
