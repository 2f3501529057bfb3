#include "ButtonRoom.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace buttonroom {
namespace {

// Every kind with the library's label. Left out: the glass icon (a fixed
// square that holds a symbol), the pressable row and the dock's feedback,
// which bring their own content.
struct Kind {
    const char* properties;
    // The least room between the label and either side of the button:
    // a face holds its label clear of its edges; a ghost has no face.
    double leastRoom;
};

constexpr Kind kinds[] = {
    {"buttonStyle: ButtonKinds.Primary", 8},
    {"buttonStyle: ButtonKinds.Secondary", 8},
    {"buttonStyle: ButtonKinds.Ghost", 0},
    {"buttonStyle: ButtonKinds.Quiet", 8},
    {"buttonStyle: ButtonKinds.Pearl", 8},
    {"buttonStyle: ButtonKinds.Chip", 8},
    {"buttonStyle: ButtonKinds.PhoneProminent", 8},
    {"buttonStyle: ButtonKinds.PhoneSecondary", 8},
    {"buttonStyle: ButtonKinds.PhoneDestructive", 8},
    {"buttonStyle: ButtonKinds.ProminentChip", 8},
    {"buttonStyle: ButtonKinds.MacPill; pill: ButtonKinds.ProminentPill", 8},
    {"buttonStyle: ButtonKinds.MacPill; pill: ButtonKinds.SecondaryPill; small: true", 8},
};

constexpr const char* labels[] = {"Open", "Open the folder"};

QQuickItem* findNamed(QQuickItem* under, const QString& name) {
    for (QQuickItem* child : under->childItems()) {
        if (child->objectName() == name) {
            return child;
        }
        if (QQuickItem* found = findNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

QByteArray scene() {
    QByteArray rows = "Column { x: 20; y: 12; spacing: 8\n";
    int index = 0;
    for (const Kind& kind : kinds) {
        rows += "    Row { spacing: 12\n";
        for (const char* label : labels) {
            rows += QByteArray("        StyledButton { objectName: \"button-") + QByteArray::number(index++) + "\"; " +
                    kind.properties + "; text: \"" + label + "\" }\n";
        }
        rows += "    }\n";
    }
    return rows + "}\n";
}

QSize sceneSize() {
    return QSize(440, int(std::size(kinds)) * 62 + 24);
}

void expectLabelsHeld(QQuickItem* root) {
    const int buttons = int(std::size(kinds) * std::size(labels));
    for (int index = 0; index < buttons; ++index) {
        const Kind& kind = kinds[index / std::size(labels)];
        SCOPED_TRACE(kind.properties);
        SCOPED_TRACE(labels[index % std::size(labels)]);
        QQuickItem* button = findNamed(root, u"button-%1"_s.arg(index));
        ASSERT_TRUE(button);
        QQuickItem* caption = findNamed(button, u"buttonCaption"_s);
        ASSERT_TRUE(caption);
        EXPECT_FALSE(caption->property("truncated").toBool()) << "the label is cut short";
        const QRectF label = caption->mapRectToItem(button, QRectF(0, 0, caption->width(), caption->height()));
        EXPECT_GE(label.left(), kind.leastRoom) << "the label runs to the face's left edge";
        EXPECT_LE(label.right(), button->width() - kind.leastRoom) << "the label runs to the face's right edge";
    }
}

}  // namespace buttonroom
