/*
 * Gives QML one shared object of unchanging numbers and colours, from which the settings window is
 * laid out. The numbers are static constexpr, so C++ can read them without an instance, as
 * SettingsWindow::size does with the width. The two fills are functions instead, because
 * QColor::fromRgbF cannot run at compile time. The properties are CONSTANT and have no change
 * signal, so a binding reads a value once and would not follow a later change.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The fixed sizes and fills of the settings window: its width, the sidebar
// and its tab rows, and the page.
class SettingsSizes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double width MEMBER width CONSTANT)
    Q_PROPERTY(double sidebarWidth MEMBER sidebarWidth CONSTANT)
    Q_PROPERTY(double sidebarPadding MEMBER sidebarPadding CONSTANT)
    Q_PROPERTY(double sidebarSpacing MEMBER sidebarSpacing CONSTANT)
    Q_PROPERTY(QColor sidebarFill READ sidebarFill CONSTANT)
    Q_PROPERTY(double brandSpacing MEMBER brandSpacing CONSTANT)
    Q_PROPERTY(double markSize MEMBER markSize CONSTANT)
    Q_PROPERTY(double brandSize MEMBER brandSize CONSTANT)
    Q_PROPERTY(double brandBelow MEMBER brandBelow CONSTANT)
    Q_PROPERTY(double brandLeading MEMBER brandLeading CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing CONSTANT)
    Q_PROPERTY(double rowSymbolFrame MEMBER rowSymbolFrame CONSTANT)
    Q_PROPERTY(double rowSize MEMBER rowSize CONSTANT)
    Q_PROPERTY(double rowPadding MEMBER rowPadding CONSTANT)
    Q_PROPERTY(double rowHeight MEMBER rowHeight CONSTANT)
    Q_PROPERTY(double rowRadius MEMBER rowRadius CONSTANT)
    Q_PROPERTY(QColor rowSelectedFill READ rowSelectedFill CONSTANT)
    Q_PROPERTY(double versionSize MEMBER versionSize CONSTANT)
    Q_PROPERTY(double versionLeading MEMBER versionLeading CONSTANT)
    Q_PROPERTY(double pagePadding MEMBER pagePadding CONSTANT)
    Q_PROPERTY(double pageSpacing MEMBER pageSpacing CONSTANT)
    Q_PROPERTY(double titleSize MEMBER titleSize CONSTANT)
    Q_PROPERTY(double aiSpacing MEMBER aiSpacing CONSTANT)
    Q_PROPERTY(double introSize MEMBER introSize CONSTANT)
    Q_PROPERTY(double noteSize MEMBER noteSize CONSTANT)
    Q_PROPERTY(double sectionSpacing MEMBER sectionSpacing CONSTANT)
    Q_PROPERTY(double sectionTitleSize MEMBER sectionTitleSize CONSTANT)
    Q_PROPERTY(double sectionDetailSize MEMBER sectionDetailSize CONSTANT)

public:
    using QObject::QObject;

    // SettingsWindow::size casts this to int, so a fraction added here would be cut off in the
    // window's size.
    static constexpr double width = 720;
    // Taken from the window's width: 720 - 190 leaves 530 for the page, so widening the sidebar
    // narrows the page unless the width grows too.
    static constexpr double sidebarWidth = 190;
    static constexpr double sidebarPadding = 16;
    static constexpr double sidebarSpacing = 4;
    static QColor sidebarFill();
    static constexpr double brandSpacing = 10;
    static constexpr double markSize = 26;
    static constexpr double brandSize = 14;
    static constexpr double brandBelow = 14;
    static constexpr double brandLeading = 6;
    static constexpr double rowSpacing = 10;
    static constexpr double rowSymbolFrame = 18;
    static constexpr double rowSize = 13;
    static constexpr double rowPadding = 10;
    // Must stay above rowSymbolFrame: a symbol frame of 18 centred in 30 has 6 above and below it.
    static constexpr double rowHeight = 30;
    // Below half of rowHeight (15), so the row keeps straight sides between its rounded corners.
    static constexpr double rowRadius = 8;
    static QColor rowSelectedFill();
    static constexpr double versionSize = 11;
    static constexpr double versionLeading = 10;
    static constexpr double pagePadding = 28;
    static constexpr double pageSpacing = 18;
    static constexpr double titleSize = 22;
    static constexpr double aiSpacing = 14;
    static constexpr double introSize = 13;
    static constexpr double noteSize = 12;
    // A section's title and the line under it on the You page.
    static constexpr double sectionSpacing = 4;
    static constexpr double sectionTitleSize = 15;
    // A half step, which is why the sizes are double: an int property would give QML 12.
    static constexpr double sectionDetailSize = 12.5;
};
