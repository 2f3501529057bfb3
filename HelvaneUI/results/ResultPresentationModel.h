#pragma once

#include "HelvaneKit/results/RenderSurface.h"
#include "HelvaneKit/results/ResultData.h"
#include "HelvaneKit/results/ValidatedPresentation.h"
#include "HelvaneUI/results/PresentedBlocks.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What AdaptiveResultView draws of one result on one surface: the blocks
// the surface shows, each with the view its kind and payload call for, or,
// for a presentation the validator rejected, the result's plain text in
// their place. The host shows each new presentation or payload table; the
// rows change block by block (see PresentedBlocks).
//
// The view draws none of the presentation's actions and calls nothing: a
// host draws the actions as buttons of its own. The blocks' own controls
// (an approval's buttons, "Approve plan", "Looks good", a file's "Open")
// reach no host from here, so they are drawn disabled.
class ResultPresentationModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool rejected READ rejected NOTIFY changed)
    Q_PROPERTY(QString fallbackText READ fallbackText NOTIFY changed)
    // The RenderSurface the blocks are drawn for.
    Q_PROPERTY(int surface READ surface NOTIFY changed)
    Q_PROPERTY(PresentedBlocks* blocks READ blocks CONSTANT)

public:
    explicit ResultPresentationModel(QObject* parent = nullptr);

    void show(const ValidatedPresentation& presentation, const QMap<QString, ResultData>& data, RenderSurface surface,
              const QString& fallbackText);

    bool rejected() const { return rejected_; }
    QString fallbackText() const { return fallbackText_; }
    int surface() const { return int(surface_); }
    PresentedBlocks* blocks() { return &blocks_; }

signals:
    void changed();

private:
    PresentedBlocks blocks_;
    bool rejected_ = false;
    QString fallbackText_;
    RenderSurface surface_ = RenderSurface::desktop;
};
