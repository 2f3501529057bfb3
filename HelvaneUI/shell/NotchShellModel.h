#pragma once

#include "HelvaneUI/foundation/AssistantActivity.h"
#include "HelvaneUI/foundation/ShellPresentation.h"
#include "HelvaneUI/shell/CustomizeRows.h"
#include "HelvaneUI/shell/NotchResults.h"
#include "HelvaneUI/shell/NotchShellRules.h"
#include "HelvaneUI/shell/ShellData.h"
#include "HelvaneUI/shell/ShellDockModel.h"
#include "HelvaneUI/shell/ShellHost.h"
#include "HelvaneUI/shell/ShellViewState.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class ExpandedShellModel;
Q_MOC_INCLUDE("HelvaneUI/shell/ExpandedShellModel.h")
class PresentationStore;
class ShellState;

namespace platform {
class Clock;
}

// What `NotchShellView` draws of one presentation over the shell's state,
// the conversation store, the shell data, the ready results and the host's
// record (held once, by `host`): the frame and the move's animation, the
// dock with its badges, the compact band, the goal chip and the glance,
// each worked out again when one of its inputs changes and notified only
// when it changed. The host decides the presentation; the view asks for a
// change only through the host's callbacks.
//
// GUI thread only.
class NotchShellModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShellHost* host READ host CONSTANT)
    // The dock under an expanded page: the state's layout, the page on
    // screen, the Results and Quick To-Do badges, and `openRoute` of the
    // host; no tools toggle.
    Q_PROPERTY(ShellDockModel* dock READ dock CONSTANT)
    // The Customize page over the state's layout, with the host's settings.
    Q_PROPERTY(CustomizeRows* customize READ customize CONSTANT)
    // What the view remembers of the home while it lives.
    Q_PROPERTY(ShellViewState* viewState READ viewState CONSTANT)
    Q_PROPERTY(bool pinned READ pinned NOTIFY inputsChanged)
    Q_PROPERTY(bool drawsChrome READ drawsChrome NOTIFY inputsChanged)
    // Bound by the view to its window's setting.
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    // `kind` ("idle", "compact", "glance", "expanded"), `route` (the
    // expanded page's raw name, else empty), `title` (its title), the
    // window's `windowWidth`/`windowHeight`, the content's `width`/`height`,
    // `dock` (shown),
    // `dockEntry` and `pageEntry` (`scale`, `offsetY`, `in`, `out`),
    // `activity`, `expandButton`.
    Q_PROPERTY(QVariant frame READ frameValue NOTIFY frameChanged)
    // The animation of the last move, notified before the frame it leads
    // to, so the outline moves over the new presentation's animation.
    Q_PROPERTY(Motion move READ move NOTIFY moveChanged)
    // `variant` ("note", "hint", "counts"), `sideWidth`, `notchKnown`,
    // `mood` and `level` of the orb, `note`, `label` with `labelWarning`,
    // `right` ("hand", "bars", "check", "none") with `handCount`, and the
    // hint's `hintKind`, `hintText` and `hintDot`, `backCount`.
    Q_PROPERTY(QVariant compact READ compactValue NOTIFY compactChanged)
    // `shown` for the first goal item, its `silent`, `title`, `tooltip`,
    // `steps` and `elapsed` (empty when absent).
    Q_PROPERTY(QVariant goalChip READ goalChipValue NOTIFY goalChipChanged)
    // `variant` ("update", "reply", "liveResult", "catalogue", "compact"),
    // `topInset`; the reply's `heading` and `line`; the live result's
    // `title` and `summary`; the catalogue row's `title`, `summary`,
    // `content` and `kind`; `update` (the `UpdateInfo`).
    Q_PROPERTY(QVariant glance READ glanceValue NOTIFY glanceChanged)
    // The expanded page's column.
    Q_PROPERTY(ExpandedShellModel* expanded READ expanded CONSTANT)

public:
    explicit NotchShellModel(QObject* parent = nullptr);

    void setPresentation(const ShellPresentation& presentation);
    void setShellState(ShellState* state);
    void setStore(PresentationStore* store);
    void setData(const ShellData& data);
    void setResults(const NotchResults& results);
    void setPinned(bool pinned);
    void setActions(ShellActions actions);
    void setDrawsChrome(bool draws);
    void setReduceMotion(bool reduce);
    // The clock the goal chip's silence is tested on when the chip is
    // built; the shared clock unless set. Must outlive the model.
    void setClock(const platform::Clock* clock);

    const ShellPresentation& presentation() const { return presentation_; }
    ShellHost* host() { return &host_; }
    ShellDockModel* dock() { return &dock_; }
    CustomizeRows* customize() { return &customize_; }
    ExpandedShellModel* expanded() const { return expanded_; }
    const ShellData& data() const { return data_; }
    const NotchResults& results() const { return results_; }
    const platform::Clock& clock() const;
    ShellViewState* viewState() { return &viewState_; }
    ShellState* shellState() const;
    PresentationStore* store() const;
    bool pinned() const { return pinned_; }
    bool drawsChrome() const { return drawsChrome_; }
    bool reduceMotion() const { return reduceMotion_; }
    AssistantActivity activity() const;
    notchshellrules::Counts counts() const;

    const QVariantMap& frame() const { return frame_; }
    Motion move() const { return move_; }
    const QVariantMap& compact() const { return compact_; }
    const QVariantMap& goalChip() const { return goalChip_; }
    const QVariantMap& glance() const { return glance_; }
    QVariant frameValue() const { return frame_; }
    QVariant compactValue() const { return compact_; }
    QVariant goalChipValue() const { return goalChip_; }
    QVariant glanceValue() const { return glance_; }

    Q_INVOKABLE void openRoute(const QString& route) const;
    // The reply row of the glance: the home page.
    Q_INVOKABLE void openReply() const;
    // "View" on the glance's live result: the shell's open result first,
    // then the Results page.
    Q_INVOKABLE void viewLiveResult() const;
    // "View" on the glance's catalogue row.
    Q_INVOKABLE void viewCatalogueResult() const;
    // The goal chip: the Activity page.
    Q_INVOKABLE void openGoal() const;
    Q_INVOKABLE void expand() const;

signals:
    void inputsChanged();
    // The shell data or the ready results were given again.
    void dataChanged();
    void reduceMotionChanged();
    void moveChanged();
    void frameChanged();
    void compactChanged();
    void goalChipChanged();
    void glanceChanged();

private:
    void refresh();
    void voiceLevelMoved();
    QVariantMap frameLook() const;
    QVariantMap compactLook() const;
    QVariantMap goalChipLook() const;
    QVariantMap glanceLook() const;

    ShellPresentation presentation_ = ShellPresentation::idle();
    QPointer<ShellState> state_;
    QPointer<PresentationStore> store_;
    ShellData data_;
    NotchResults results_;
    bool pinned_ = false;
    bool drawsChrome_ = true;
    bool reduceMotion_ = false;
    const platform::Clock* clock_ = nullptr;
    ShellHost host_;
    ShellDockModel dock_{this};
    CustomizeRows customize_{this};
    ExpandedShellModel* expanded_ = nullptr;
    ShellViewState viewState_;
    QList<QMetaObject::Connection> storeConnections_;
    QList<QMetaObject::Connection> stateConnections_;
    Motion move_;
    QVariantMap frame_;
    QVariantMap compact_;
    QVariantMap goalChip_;
    QVariantMap glance_;
};
