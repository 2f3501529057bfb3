#pragma once

#include "Cuewell/talks/FlowRun.h"
#include "Cuewell/talks/views/FlowRows.h"

#include <QColor>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class StageModel;
class StagePreview;
class TalkShow;
class Permissions;

// The flow editor's screen over one run: the rows of its lines, the preview
// stage, the line under it, the sentence that says what is happening, the
// progress and the controls. Closing the window stops the run, keeps its
// lines and drops the preview's drawings; "Full screen" does the same and
// hands over to the prompter through `rehearse`.
class FlowEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application for its flow window")
    Q_PROPERTY(FlowRows* rows READ rows CONSTANT)
    Q_PROPERTY(StageModel* stage READ stage CONSTANT)
    Q_PROPERTY(QSizeF stageSize READ stageSize CONSTANT)
    Q_PROPERTY(int lines READ lines NOTIFY changed)
    Q_PROPERTY(int at READ at NOTIFY changed)
    Q_PROPERTY(QObject* aloud READ aloud NOTIFY changed)
    Q_PROPERTY(QString lineText READ lineText NOTIFY changed)
    Q_PROPERTY(QString info READ info NOTIFY changed)
    Q_PROPERTY(QColor infoColour READ infoColour NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    Q_PROPERTY(QString readLabel READ readLabel NOTIFY changed)
    Q_PROPERTY(QString readSymbol READ readSymbol NOTIFY changed)
    Q_PROPERTY(QString previewLabel READ previewLabel NOTIFY changed)
    Q_PROPERTY(QString previewSymbol READ previewSymbol NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(int focusDelay READ focusDelay CONSTANT)

public:
    // The screen's content size, and the pause after it shows before no
    // field holds the focus.
    static constexpr int listWidth = 440;
    static constexpr int panelWidth = 608;
    static constexpr int height = 620;
    static constexpr int focusMilliseconds = 50;

    // None when the talk has no deck with a flow to edit.
    static std::unique_ptr<FlowEditorModel> make(TalkShow& show, Permissions& permissions,
                                                 std::function<void()> rehearse);
    // Over a run made elsewhere (tests give theirs).
    FlowEditorModel(std::unique_ptr<FlowRun> run, StageModel* stage, std::function<void()> rehearse,
                    QObject* parent = nullptr);
    ~FlowEditorModel() override;

    FlowRun& run() { return *run_; }
    FlowRows* rows() { return &rows_; }
    StageModel* stage() const { return stage_; }
    // The preview stage's room, drawn or not.
    static QSizeF stageSize() { return FlowPreview::screen; }
    int lines() const { return int(run_->beats().size()); }
    int at() const { return run_->at(); }
    QObject* aloud() const { return run_->aloud(); }
    QString lineText() const;
    QString info() const;
    QColor infoColour() const;
    double progress() const;
    bool playing() const { return run_->playing(); }
    QString readLabel() const;
    QString readSymbol() const;
    QString previewLabel() const;
    QString previewSymbol() const;
    static QVariantMap texts();
    static int focusDelay() { return focusMilliseconds; }

    Q_INVOKABLE void lineBefore();
    Q_INVOKABLE void nextLine();
    Q_INVOKABLE void readOrStop();
    Q_INVOKABLE void previewOrPause();
    Q_INVOKABLE void fullScreen();
    // The window closed: nothing plays, the lines are kept, the preview's
    // drawings go.
    Q_INVOKABLE void closed();

signals:
    void changed();

private:
    void follow();
    void stopAndKeep();

    std::unique_ptr<FlowRun> run_;
    StageModel* stage_ = nullptr;
    std::function<void()> rehearse_;
    FlowRows rows_;
    QMetaObject::Connection silentWatch_;
    QMetaObject::Connection awayWatch_;
};
