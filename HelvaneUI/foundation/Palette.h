#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The eleven text and surface colours every view takes from its window's
// environment. Built only through `dark()` and `light()`.
class Palette {
    Q_GADGET
    QML_VALUE_TYPE(palettecolors)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor raised MEMBER raised)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(QColor connector MEMBER connector)
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(QColor secondary MEMBER secondary)
    Q_PROPERTY(QColor muted MEMBER muted)
    Q_PROPERTY(QColor success MEMBER success)
    Q_PROPERTY(QColor warning MEMBER warning)
    Q_PROPERTY(QColor error MEMBER error)

public:
    QColor background;
    QColor surface;
    QColor raised;
    QColor border;
    QColor connector;
    QColor primary;
    QColor secondary;
    QColor muted;
    QColor success;
    QColor warning;
    QColor error;

    // The dark palette, built once and shared.
    static Palette dark();
    // The light palette, built afresh on every read. Linux has no named,
    // appearance-dependent system colours, so it holds fixed equivalents of
    // the light desktop's window, control, separator, label and status
    // colours; border and connector are the one separator colour.
    static Palette light();

    // Views compare palettes to notice a real change of theme.
    bool operator==(const Palette&) const = default;
};
