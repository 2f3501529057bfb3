#pragma once

#include "Cuewell/prompter/views/PrompterViewState.h"
#include "Cuewell/prompter/views/SetupCardModel.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Prompter;

// What the prompter's panel view binds to: the looks of its frame, the live
// strip, the controls, the focus rows and the explanation rows, computed
// from the session (or from a scripted state), and the view's own state (a
// file drag over the panel, a drop just made, the question being typed, the
// control under the pointer). Every press of the view lands here and calls
// one operation of the session. Each look notifies only on a real change.
class PrompterViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(QVariantMap strip READ strip NOTIFY stripChanged)
    Q_PROPERTY(QVariantMap controls READ controls NOTIFY controlsChanged)
    Q_PROPERTY(QVariantMap focus READ focus NOTIFY focusChanged)
    Q_PROPERTY(QVariantMap explanation READ explanation NOTIFY explanationChanged)
    Q_PROPERTY(QVariantMap water READ water NOTIFY waterChanged)
    Q_PROPERTY(QString question READ question WRITE setQuestion NOTIFY questionChanged)
    Q_PROPERTY(SetupCardModel* setup READ setup CONSTANT)

public:
    explicit PrompterViewModel(QObject* parent = nullptr);
    // A view model over a session, following its every change.
    explicit PrompterViewModel(Prompter& prompter, QObject* parent = nullptr);

    // Shows a scripted state instead of a session's (tests, still pictures);
    // the view's own state stays the model's.
    void script(const PrompterViewState& state);
    const PrompterViewState& state() const { return state_; }

    QVariantMap frame() const { return frame_; }
    QVariantMap strip() const { return strip_; }
    QVariantMap controls() const { return controls_; }
    QVariantMap focus() const { return focus_; }
    QVariantMap explanation() const { return explanation_; }
    QVariantMap water() const { return water_; }
    QString question() const { return question_; }
    void setQuestion(const QString& question);
    // The setup card before a call.
    SetupCardModel* setup() const { return setup_; }

    // A press on a control (`PanelKinds::Press`).
    Q_INVOKABLE void press(int what);
    // Hovering over a control that has help.
    Q_INVOKABLE void tell(bool on, const QString& key);
    // Return in the private question field: the question goes to the
    // session as typed, and the field empties at once.
    Q_INVOKABLE void submitQuestion();
    // A click on the read-along rows.
    Q_INVOKABLE void advanceFocus();
    // A drag carrying files is over the panel, or not.
    Q_INVOKABLE void setTarget(bool over);
    // Files dropped on the panel: in script mode before a call their text
    // joins the script (read off the GUI thread); they always become
    // documents of the call, unless the host takes them as a slide deck.
    Q_INVOKABLE void take(const QList<QUrl>& files);

    // How long the drop highlight holds after a drop.
    static constexpr std::chrono::milliseconds caughtFor{180};

signals:
    void frameChanged();
    void stripChanged();
    void controlsChanged();
    void focusChanged();
    void explanationChanged();
    void waterChanged();
    void questionChanged();
    // The files of a drop in script mode were read and their text handled.
    void dropRead();

private slots:
    void refreshFromSession();

private:
    void follow();
    void refresh();
    void setHint(const std::optional<QString>& hint);

    QPointer<Prompter> prompter_;
    bool scripted_ = false;
    PrompterViewState scriptedState_;
    PrompterViewState state_;
    // Where the pointer last was over the panel, where the water shrinks away.
    QPointF last_;
    bool target_ = false;
    bool caught_ = false;
    std::optional<QString> hint_;
    QString question_;
    SetupCardModel* setup_ = nullptr;

    QVariantMap frame_;
    QVariantMap strip_;
    QVariantMap controls_;
    QVariantMap focus_;
    QVariantMap explanation_;
    QVariantMap water_;
};
