#pragma once

#include "HelvaneKit/canvas/SkillInfo.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The skills block's look: the skills in three sections by where they come
// from (the user's own, shared with the user, built in), each with its
// accent, its title in capitals and its count, the cards two to a row and
// a single last card at half the row; the fonts, colours and spacings.
class SkillsBlockLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont countFont READ countFont CONSTANT)
    Q_PROPERTY(QFont nameFont READ nameFont CONSTANT)
    Q_PROPERTY(QFont fromFont READ fromFont CONSTANT)
    Q_PROPERTY(QFont descriptionFont READ descriptionFont CONSTANT)
    Q_PROPERTY(QFont readingFont READ readingFont CONSTANT)
    Q_PROPERTY(double symbolSize READ symbolSize CONSTANT)
    Q_PROPERTY(QColor cardFill READ cardFill CONSTANT)
    Q_PROPERTY(double cardRadius READ cardRadius CONSTANT)
    Q_PROPERTY(double cardPadding READ cardPadding CONSTANT)
    Q_PROPERTY(double cardSpacing READ cardSpacing CONSTANT)
    Q_PROPERTY(double headSpacing READ headSpacing CONSTANT)
    Q_PROPERTY(double rowSpacing READ rowSpacing CONSTANT)
    Q_PROPERTY(double sectionSpacing READ sectionSpacing CONSTANT)
    Q_PROPERTY(double sectionsSpacing READ sectionsSpacing CONSTANT)
    Q_PROPERTY(double readingSpacing READ readingSpacing CONSTANT)
    Q_PROPERTY(int descriptionLines READ descriptionLines CONSTANT)

public:
    using QObject::QObject;

    // The sections that have skills, in the order yours, shared, built in:
    // `title` (upper-cased by the root locale's rules), `accent`, `count`
    // and `rows`, the skills cut into pairs in list order, each a list of
    // cards {name, description, from, showsFrom}; a single last card has a
    // row of its own at half its width.
    static QVariantList sections(const QList<SkillInfo>& skills);

    static QFont titleFont();
    static QFont countFont();
    static QFont nameFont();
    static QFont fromFont();
    static QFont descriptionFont();
    static QFont readingFont();
    static double symbolSize() { return 9.5; }
    static QColor cardFill() { return QColor::fromRgbF(1, 1, 1, 0.045f); }
    static double cardRadius() { return 10; }
    static double cardPadding() { return 9; }
    static double cardSpacing() { return 3; }
    static double headSpacing() { return 6; }
    static double rowSpacing() { return 8; }
    static double sectionSpacing() { return 6; }
    static double sectionsSpacing() { return 12; }
    static double readingSpacing() { return 7; }
    static int descriptionLines() { return 2; }
};
