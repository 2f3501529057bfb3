#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The mock browser page the see-through film draws the prompter's strip
// over: a title bar, a strip of five tabs, an address row and the page's
// body, top to bottom, with the strip's size on top of it.
class SeeThroughPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The see-through film makes its page.")
    Q_PROPERTY(double stripWidth READ stripWidth CONSTANT)
    Q_PROPERTY(double stripHeight READ stripHeight CONSTANT)
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT)
    Q_PROPERTY(QString address READ address CONSTANT)
    Q_PROPERTY(QColor titleBar MEMBER titleBar CONSTANT)
    Q_PROPERTY(QColor tabStrip MEMBER tabStrip CONSTANT)
    Q_PROPERTY(QColor tab MEMBER tab CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor addressRow MEMBER addressRow CONSTANT)
    Q_PROPERTY(QColor body MEMBER body CONSTANT)
    Q_PROPERTY(double titleBarHeight MEMBER titleBarHeight CONSTANT)
    Q_PROPERTY(double tabStripHeight MEMBER tabStripHeight CONSTANT)
    Q_PROPERTY(double tabHeight MEMBER tabHeight CONSTANT)
    Q_PROPERTY(double tabSpacing MEMBER tabSpacing CONSTANT)
    Q_PROPERTY(double tabInset MEMBER tabInset CONSTANT)
    Q_PROPERTY(double tabRadius MEMBER tabRadius CONSTANT)
    Q_PROPERTY(double tabTextSize MEMBER tabTextSize CONSTANT)
    Q_PROPERTY(double addressHeight MEMBER addressHeight CONSTANT)
    Q_PROPERTY(double addressInset MEMBER addressInset CONSTANT)
    Q_PROPERTY(double addressTextSize MEMBER addressTextSize CONSTANT)

public:
    static inline const QColor titleBar{43, 91, 215};
    static inline const QColor tabStrip{213, 218, 227};
    static inline const QColor tab{255, 255, 255};
    static inline const QColor ink{0, 0, 0};
    static inline const QColor addressRow{255, 255, 255};
    static inline const QColor body{239, 241, 245};
    static constexpr double titleBarHeight = 38;
    static constexpr double tabStripHeight = 40;
    static constexpr double tabHeight = 30;
    static constexpr double tabSpacing = 4;
    static constexpr double tabInset = 8;
    static constexpr double tabRadius = 8;
    static constexpr double tabTextSize = 12;
    static constexpr double addressHeight = 38;
    static constexpr double addressInset = 60;
    static constexpr double addressTextSize = 13;

    // The strip drawn over the page, as wide and as high as the prompter's.
    SeeThroughPage(double stripWidth, double stripHeight, QObject* parent = nullptr);

    double stripWidth() const { return stripWidth_; }
    double stripHeight() const { return stripHeight_; }
    static QStringList tabs();
    // A page of the third tab's firm.
    static QString address();

private:
    double stripWidth_;
    double stripHeight_;
};
