#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the leading 32-point tile of a phone row shows: a provider's tile, a
// brand mark, a symbol, a short glyph or a name's initial, or nothing (no
// tile, no room kept). Made by `RowIcons`; the row only binds its fields.
class RowIcon {
    Q_GADGET
    QML_VALUE_TYPE(rowicon)
    Q_PROPERTY(bool present READ present)
    Q_PROPERTY(bool isProvider READ isProvider)
    Q_PROPERTY(bool isBrand READ isBrand)
    Q_PROPERTY(bool isSymbol READ isSymbol)
    Q_PROPERTY(bool isText READ isText)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(double side READ side)
    Q_PROPERTY(double markSize READ markSize)
    Q_PROPERTY(double fontSize READ fontSize)
    Q_PROPERTY(int fontWeight READ fontWeight)
    Q_PROPERTY(QColor tileColor READ tileColor)
    Q_PROPERTY(double tileRadius READ tileRadius)

public:
    enum class Kind {
        none,
        provider,
        brand,
        symbol,
        glyph,
        initial
    };

    Kind kind = Kind::none;
    // The provider's raw value, the mark id, the symbol name, the glyph or
    // the name, as given.
    QString value;

    static RowIcon of(Kind kind, const QString& value);

    bool present() const { return kind != Kind::none; }
    bool isProvider() const { return kind == Kind::provider; }
    bool isBrand() const { return kind == Kind::brand; }
    bool isSymbol() const { return kind == Kind::symbol; }
    bool isText() const { return kind == Kind::glyph || kind == Kind::initial; }
    // The text a glyph or initial tile letters: the glyph unchanged, or the
    // name's initial.
    QString text() const;
    static constexpr double side() { return 32; }
    static constexpr double markSize() { return 19; }
    double fontSize() const;
    int fontWeight() const;
    QColor tileColor() const;
    // Half the side for the initial's circle.
    double tileRadius() const;

    // The first character of the name whose first code point is a letter,
    // in capitals by the full case mapping (ß gives SS), composed; "?" when
    // the name has no letter.
    static QString initialLetter(const QString& name);

    bool operator==(const RowIcon&) const = default;
};
