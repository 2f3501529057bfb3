#pragma once

#include "Cuewell/style/views/StyleMotion.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class TalkModel;

// The speaking-style page over the shared model: what it shows (`face`,
// redrawn only when something in it changed) and what its controls do. A
// recording is cancelled when the way changes during it, and a recording
// or its start when the page goes away; a description is left to finish.
// GUI thread only.
class TalkViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The speaking-style page is made by its window.")
    Q_PROPERTY(QVariantMap face READ face NOTIFY faceChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(StyleMotion::Change change READ change NOTIFY changeChanged)

public:
    explicit TalkViewModel(TalkModel& model, QObject* parent = nullptr);

    TalkModel& model() const { return model_; }
    const QVariantMap& face() const { return face_; }
    // What the last change that moves the column was, for the curve it
    // follows with: the way, or the phase (or the style text's being there,
    // or the note). Set before `face` changes; a redraw that changes none of
    // them (a level, a word heard, a keystroke) leaves it as it was.
    StyleMotion::Change change() const { return change_; }
    // The section's heading on the You page.
    static QString title();

    Q_INVOKABLE void pickWay(int way);
    // The record button: stops a recording, otherwise starts one.
    Q_INVOKABLE void pressRecord();
    Q_INVOKABLE void anotherTopic();
    Q_INVOKABLE void otherLanguage();
    Q_INVOKABLE void openChat(int index);
    Q_INVOKABLE void copyQuestion();
    Q_INVOKABLE void paste();
    Q_INVOKABLE void addTrait(int index);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void toggleChange(int index);
    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void drop(const QList<QUrl>& urls);
    Q_INVOKABLE void leave();

signals:
    void faceChanged();
    void changeChanged();

private:
    void redraw();

    TalkModel& model_;
    // A page that goes away after its model leaves it alone.
    QPointer<TalkModel> alive_;
    QVariantMap face_;
    StyleMotion::Change change_ = StyleMotion::Change::column;
    // What the face last drawn was made of, to tell what changed.
    int drawnWay_ = -1;
    int drawnPhase_ = -1;
    bool drawnHasTalk_ = false;
    QString drawnNote_;
    bool wasRecording_ = false;
};
