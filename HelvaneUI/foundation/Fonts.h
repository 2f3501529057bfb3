#pragma once

#include "Platform/result/Result.h"

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The shared font table: the bundled Inter family at fixed sizes (the sizes
// are pixel sizes), its equal-width digits face, and the bundled DejaVu Sans
// Mono for code.
class Fonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT)
    Q_PROPERTY(QString tabularFamily READ tabularFamily CONSTANT)
    Q_PROPERTY(QFont title READ title CONSTANT)
    Q_PROPERTY(QFont titleSmall READ titleSmall CONSTANT)
    Q_PROPERTY(QFont body READ body CONSTANT)
    Q_PROPERTY(QFont bodyEmphasis READ bodyEmphasis CONSTANT)
    Q_PROPERTY(QFont meta READ meta CONSTANT)
    Q_PROPERTY(QFont section READ section CONSTANT)
    Q_PROPERTY(QFont metric READ metric CONSTANT)
    Q_PROPERTY(QFont mono READ mono CONSTANT)
    Q_PROPERTY(double smallest MEMBER smallest CONSTANT)

public:
    using QObject::QObject;

    // The smallest pixel size a line of reading text (a hint, a note under
    // a control) is drawn at, also after shrinking to fit.
    static constexpr double smallest = 10;

    // Loads the bundled faces (Inter and DejaVu Sans Mono) into the
    // application once; the app and the tests call it at start, after the
    // application object exists. Later calls return the first call's
    // outcome.
    static platform::Outcome<> loadBundledFamily();

    static QString family();
    // Inter with equal-width digits, for times and counts that change in
    // place: the same letters, digits that keep their width.
    static QString tabularFamily();
    // The equal-width digits face at a pixel size and weight.
    static QFont tabular(double pixelSize, QFont::Weight weight = QFont::Normal);
    // The family at a pixel size and weight: what every view's text uses.
    static QFont font(double pixelSize, QFont::Weight weight = QFont::Normal);

    static QFont title();
    static QFont titleSmall();
    static QFont body();
    static QFont bodyEmphasis();
    static QFont meta();
    static QFont section();
    static QFont metric();
    static QString monoFamily();
    // Code and other text whose characters line up: the bundled monospaced
    // face, never whatever the desktop's fixed font happens to be.
    static QFont mono();
};
