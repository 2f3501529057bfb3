#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What one entry of a tour picture's display list draws, named for QML
// (`StageItemKinds.Text`): a filled or outlined rectangle (capsules and
// rounded rectangles too, with a flat or gradient fill), one run of text,
// a symbol of the registry, or a rounded rectangle under a diagonal
// gradient (a mock screen's desktop).
class StageItemKinds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("StageItemKinds only names what a tour picture draws.")

public:
    enum class Kind {
        Box,
        Text,
        Symbol,
        Diagonal
    };
    Q_ENUM(Kind)
};
