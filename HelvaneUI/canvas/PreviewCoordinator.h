#pragma once

#include "HelvaneKit/canvas/CanvasPreview.h"
#include "Platform/web/PreviewView.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class PreviewStatus;

// Runs the live page of a page preview: loads the preview's address, keeps
// navigation to the allowed addresses, replays the preview's steps on local
// pages with the step runner (PreviewStepScript) and turns what the runner
// posts into the block's status; reports loads that failed. Each run has a
// generation and a random token, and a message counts only with both while
// the page shown is a local one, so neither an earlier run nor the page
// itself can move the status. A script step waits for the user's Run.
class PreviewCoordinator : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // The text of the script step waiting for Run, empty when none waits.
    Q_PROPERTY(QString waitingScript READ waitingScript NOTIFY waitingScriptChanged)

public:
    enum class Navigation {
        allow,
        cancel,
        openOutside
    };

    // What a message of the page did.
    enum class Effect {
        ignored,
        next,
        navigate,
        done,
        failed,
        askedToRun
    };

    PreviewCoordinator(PreviewStatus* status, QObject* parent = nullptr);

    // The navigation rule: about:, blob: and data: addresses and the
    // allowed ones (a local address, or https) load; any other is
    // cancelled, and a web link the user followed in the main frame opens
    // in the browser instead.
    static Navigation navigationVerdict(const platform::PageNavigation& navigation);
    // A new window asked for by the page loads in place when its address is
    // allowed; nothing happens otherwise.
    static bool loadsInPlace(const QUrl& address);
    // The status text of a load that failed, none when it is not reported.
    static std::optional<QString> failureText(platform::LoadFailure failure, const QString& description,
                                              const QString& previewAddress);
    // The text of a step that did not work: its 1-based number and the
    // first 120 characters of the page's reason.
    static QString stepFailure(int cursor, const QString& reason);
    // The diagnostics line, without its line feed.
    static QString probeLine(const QString& tag, const QUrl& address, const QVariant& pageText);

    // The view the coordinator drives; it is told every navigation.
    void attach(platform::PreviewView* view);
    // Begins a run of `preview`: a new generation and token, the status
    // back to its start, the address loaded.
    void start(const CanvasPreview& preview);
    // Applies one message of the step runner, with the address the main
    // frame shows.
    Effect message(const QVariant& body, const QUrl& shown);
    // Lets the waiting script step run in the page and the run go on.
    Q_INVOKABLE void runWaitingScript();

    const std::optional<CanvasPreview>& preview() const { return preview_; }
    int loadedToken() const { return loadedToken_; }
    void setLoadedToken(int token) { loadedToken_ = token; }
    int cursor() const { return cursor_; }
    int generation() const { return generation_; }
    const QString& token() const { return token_; }
    QString waitingScript() const { return waitingScript_.value_or(QString()); }

signals:
    void waitingScriptChanged();

private:
    void loadFinished(const QUrl& address);
    void loadFailed(platform::LoadFailure failure, const QString& description);
    void windowAsked(const QUrl& address);
    // Injects the runner for the steps from the cursor; false when none
    // runs now.
    bool runSteps(int allowed);
    void setWaitingScript(const std::optional<QString>& script);
    void load(const QUrl& address);
    void probe(const QString& tag);
    int total() const;

    QPointer<PreviewStatus> status_;
    QPointer<platform::PreviewView> web_;
    std::optional<CanvasPreview> preview_;
    int loadedToken_ = -1;
    int cursor_ = 0;
    int generation_ = 0;
    QString token_;
    std::optional<QString> waitingScript_;
};
