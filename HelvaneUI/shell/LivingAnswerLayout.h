#pragma once

#include "HelvaneKit/canvas/CanvasLayout.h"
#include "HelvaneKit/canvas/CanvasView.h"
#include "HelvaneKit/canvas/ReplySegment.h"
#include "HelvaneUI/foundation/ReplyDocument.h"
#include "HelvaneUI/shell/NotchShellModel.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

// How the living answer arranges the orb, the answer column and the canvas
// in one placement: the orb's scale, whether it shows its status and its
// caption, its slot's width (0 for its own), where it looks; the bubble
// tail of the column, the room the column keeps free for it, the edge the
// canvas blocks enter from, and how far the column slides in from the side
// away from the orb.
struct LivingAnswerPlacement {
    // In the order of the canvas column's entry edges.
    enum class Edge {
        top,
        leading,
        bottom,
        trailing
    };

    static constexpr double tailRoom = 9;
    static constexpr double sideSlide = 28;

    double orbScale = 0.8;
    bool orbStatus = true;
    bool orbCaption = true;
    double orbWidth = 0;
    std::optional<QPointF> orbFocus;
    QString tail = QStringLiteral("leading");
    double tailRoomLeading = 0;
    double tailRoomTrailing = 0;
    Edge from = Edge::top;
    double entrySlide = 0;

    static LivingAnswerPlacement of(CanvasLayout layout);
};

// The rules of the living answer's parts that do not depend on the
// placement's geometry.
namespace livinganswer {

// The live steps show in the answer column only while the answer is made
// without a canvas and there is a step to show.
bool showsSteps(bool working, bool hasCanvas, const QStringList& steps);
// The canvas's title line: present and not empty.
bool showsTitle(const CanvasView* canvas);
// The split placement's regions; all empty without a canvas.
CanvasRegions splitRegions(const CanvasView* canvas);
// The focus placement's document under the header without a canvas: every
// segment but the prose, in order (the prose goes into the bubble).
std::vector<ReplySegment> focusDocument(const std::vector<ReplySegment>& segments);
// The line under the title in focus while the answer is made.
QString workingLine(const std::optional<QString>& liveStatus);

}  // namespace livinganswer

// The living answer's model for `LivingAnswer.qml` over the shell: the
// placement the home chose, the reply it shows and whether it is still
// being made, the canvas on show, the store's live steps, status and talk,
// worked out again whenever one of them changes.
//
// GUI thread only.
class LivingAnswerLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotchShellModel* shell READ shell WRITE setShell NOTIFY shellChanged)
    // "right", "left", "split", "below" or "focus".
    Q_PROPERTY(QString placement READ placement NOTIFY lookChanged)
    Q_PROPERTY(bool working READ working NOTIFY lookChanged)
    Q_PROPERTY(QString replyId READ replyId NOTIFY lookChanged)
    Q_PROPERTY(double orbScale READ orbScale NOTIFY lookChanged)
    Q_PROPERTY(bool orbStatus READ orbStatus NOTIFY lookChanged)
    Q_PROPERTY(bool orbCaption READ orbCaption NOTIFY lookChanged)
    Q_PROPERTY(double orbWidth READ orbWidth NOTIFY lookChanged)
    Q_PROPERTY(bool hasOrbFocus READ hasOrbFocus NOTIFY lookChanged)
    Q_PROPERTY(QPointF orbFocus READ orbFocus NOTIFY lookChanged)
    Q_PROPERTY(QString tail READ tail NOTIFY lookChanged)
    Q_PROPERTY(double tailRoomLeading READ tailRoomLeading NOTIFY lookChanged)
    Q_PROPERTY(double tailRoomTrailing READ tailRoomTrailing NOTIFY lookChanged)
    // The canvas column's entry edge (its `from`).
    Q_PROPERTY(int from READ from NOTIFY lookChanged)
    Q_PROPERTY(double entrySlide READ entrySlide NOTIFY lookChanged)
    Q_PROPERTY(bool orbLeading READ orbLeading NOTIFY lookChanged)
    Q_PROPERTY(bool hasCanvas READ hasCanvas NOTIFY lookChanged)
    Q_PROPERTY(QString canvasKey READ canvasKey NOTIFY lookChanged)
    Q_PROPERTY(bool showsTitle READ showsTitle NOTIFY lookChanged)
    Q_PROPERTY(QString title READ title NOTIFY lookChanged)
    Q_PROPERTY(bool showsSteps READ showsSteps NOTIFY lookChanged)
    Q_PROPERTY(QStringList steps READ steps NOTIFY lookChanged)
    // The step in progress, or undefined for none.
    Q_PROPERTY(QVariant currentStep READ currentStep NOTIFY lookChanged)
    Q_PROPERTY(QString stepsFallback READ stepsFallback CONSTANT)
    Q_PROPERTY(bool talking READ talking NOTIFY lookChanged)
    // Split: the block positions of each side and below.
    Q_PROPERTY(QVariantList leadingBlocks READ leadingBlocks NOTIFY lookChanged)
    Q_PROPERTY(QVariantList trailingBlocks READ trailingBlocks NOTIFY lookChanged)
    Q_PROPERTY(QVariantList belowBlocks READ belowBlocks NOTIFY lookChanged)
    // Focus: the bubble keeps to the prose, the document takes the rest.
    Q_PROPERTY(bool bubbleTextOnly READ bubbleTextOnly NOTIFY lookChanged)
    Q_PROPERTY(ReplyDocument document READ document NOTIFY lookChanged)
    Q_PROPERTY(QString workingLine READ workingLine NOTIFY lookChanged)

public:
    explicit LivingAnswerLayout(QObject* parent = nullptr);

    NotchShellModel* shell() const { return shell_; }
    void setShell(NotchShellModel* shell);

    QString placement() const { return layout_.rawValue(); }
    bool working() const { return working_; }
    const QString& replyId() const { return replyId_; }
    double orbScale() const { return look_.orbScale; }
    bool orbStatus() const { return look_.orbStatus; }
    bool orbCaption() const { return look_.orbCaption; }
    double orbWidth() const { return look_.orbWidth; }
    bool hasOrbFocus() const { return look_.orbFocus.has_value(); }
    QPointF orbFocus() const { return look_.orbFocus.value_or(QPointF()); }
    const QString& tail() const { return look_.tail; }
    double tailRoomLeading() const { return look_.tailRoomLeading; }
    double tailRoomTrailing() const { return look_.tailRoomTrailing; }
    int from() const { return int(look_.from); }
    double entrySlide() const { return look_.entrySlide; }
    bool orbLeading() const { return layout_.value() != CanvasLayout::Case::left; }
    bool hasCanvas() const { return canvas_.has_value(); }
    QString canvasKey() const { return canvas_ ? canvas_->key() : QString(); }
    bool showsTitle() const { return livinganswer::showsTitle(canvas_ ? &*canvas_ : nullptr); }
    QString title() const { return showsTitle() ? *canvas_->title() : QString(); }
    bool showsSteps() const;
    const QStringList& steps() const { return steps_; }
    QVariant currentStep() const;
    static QString stepsFallback();
    bool talking() const { return talking_; }
    QVariantList leadingBlocks() const { return positions(regions_.leading); }
    QVariantList trailingBlocks() const { return positions(regions_.trailing); }
    QVariantList belowBlocks() const { return positions(regions_.below); }
    bool bubbleTextOnly() const { return !canvas_; }
    ReplyDocument document() const { return document_; }
    QString workingLine() const { return livinganswer::workingLine(status_); }

signals:
    void shellChanged();
    void lookChanged();

private:
    void follow();
    void followStore();
    void update();
    static QVariantList positions(const std::vector<qint64>& indices);

    QPointer<NotchShellModel> shell_;
    QList<QMetaObject::Connection> storeConnections_;
    CanvasLayout layout_ = CanvasLayout::Case::right;
    LivingAnswerPlacement look_ = LivingAnswerPlacement::of(CanvasLayout::Case::right);
    bool working_ = false;
    QString replyId_;
    std::optional<CanvasView> canvas_;
    CanvasRegions regions_;
    ReplyDocument document_;
    QStringList steps_;
    std::optional<QString> status_;
    bool talking_ = false;
};
