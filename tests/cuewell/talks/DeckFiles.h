#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// Presentations made by the deck tests: small PPTX archives zipped from XML
// parts, and decks that the real LibreOffice Impress saves.
namespace deckfiles {

struct Shape {
    QString text;
    // In slide units.
    QRectF frame;
};

struct Slide {
    QList<Shape> shapes = {};
    QString notes = {};
};

// A 16:9 presentation of the slides zipped into folder/name.
QString pptx(const QString& folder, const QString& name, const QList<Slide>& slides);

// A presentation that LibreOffice Impress saves as PPTX in folder/name:
// each slide its title, its points (one paragraph each) and a filled
// rectangle, with its notes; the first slide's second point comes in on a
// click. Empty when LibreOffice did not save it.
struct OfficeSlide {
    QString title;
    QStringList points = {};
    QString notes = {};
};
QString officePptx(const QString& folder, const QString& name, const QList<OfficeSlide>& slides);

// The real LibreOffice, where scripts/setup installs it.
bool officeInstalled();

}  // namespace deckfiles
