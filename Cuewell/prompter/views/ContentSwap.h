#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// How the panel's content changes its open side without being built anew.
// A picture of the face is taken while the face is still laid out for the
// side it leaves; then the face takes the new side and fades in while the
// picture fades out where the face stood. Building a face costs far more
// than a frame, so the face is kept and only its picture is new.
class ContentSwap : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The panel's frame as the session has it now.
    Q_PROPERTY(QVariantMap frame READ frame WRITE setFrame NOTIFY frameChanged)
    // The change is seen: motion is on, frames are drawn and the content
    // shows. Otherwise the face takes a new side at once.
    Q_PROPERTY(bool moves READ moves WRITE setMoves NOTIFY movesChanged)
    // The item that takes and shows the picture (a ShaderEffectSource over
    // the face, not live).
    Q_PROPERTY(QQuickItem* picture READ picture WRITE setPicture NOTIFY pictureChanged)
    // The frame the face is laid out for.
    Q_PROPERTY(QVariantMap laid READ laid NOTIFY laidChanged)
    Q_PROPERTY(Stage stage READ stage NOTIFY stageChanged)
    // Where the picture stands within the content: over the face while it
    // is taken, then where the face stood.
    Q_PROPERTY(QRectF leaving READ leaving NOTIFY leavingChanged)

public:
    enum class Stage {
        // Only the face shows.
        Still,
        // The picture of the face is being taken; the face keeps its old
        // layout until it is there.
        Taking,
        // The face fades in at its new side, the picture fades out (and
        // stays out until the next change).
        Fading,
    };
    Q_ENUM(Stage)

    using QObject::QObject;

    QVariantMap frame() const { return frame_; }
    void setFrame(const QVariantMap& frame);
    bool moves() const { return moves_; }
    void setMoves(bool moves);
    QQuickItem* picture() const { return picture_; }
    void setPicture(QQuickItem* picture);
    QVariantMap laid() const { return laid_; }
    Stage stage() const { return stage_; }
    QRectF leaving() const { return leaving_; }

    // The open side a frame lays the content out for (-1 for none).
    static int sideOf(const QVariantMap& frame);
    // Where content laid out for `before` stood within content laid out for
    // `after`.
    static QRectF standing(const QVariantMap& before, const QVariantMap& after);

signals:
    void frameChanged();
    void movesChanged();
    void pictureChanged();
    void laidChanged();
    void stageChanged();
    void leavingChanged();

private slots:
    // The picture of the face is there.
    void taken();

private:
    void lay(const QVariantMap& frame);
    void setStage(Stage stage);
    void setLeaving(const QRectF& leaving);
    void settle();

    QVariantMap frame_;
    QVariantMap laid_;
    bool moves_ = false;
    QPointer<QQuickItem> picture_;
    QMetaObject::Connection taken_;
    Stage stage_ = Stage::Still;
    QRectF leaving_;
};
