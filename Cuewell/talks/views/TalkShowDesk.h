#pragma once

#include "Cuewell/talks/TalkShow.h"
#include "Cuewell/talks/views/Stage.h"
#include "Cuewell/talks/views/X11SlideDesktop.h"

#include <QObject>

class Prompter;
class QQmlEngine;

// The talk's parts on this desktop: decks read with their pictures drawn,
// slide pictures marked for the flow's writer, the full-screen stage and
// the slide keys' X11 desktop. The application keeps one for its talk.
class TalkShowDesk : public QObject {
    Q_OBJECT
public:
    explicit TalkShowDesk(QQmlEngine* engine, QObject* parent = nullptr);

    Stage& stage() { return stage_; }
    SlideDesktop& desktop() { return desktop_; }
    // The parts a talk over this desk uses; the prompter's panel is kept
    // above the stage where they share a screen.
    TalkParts parts(Prompter& prompter);
    // The stage's keys act on the talk.
    void drive(TalkShow& show);

    // The marked picture of a slide, a JPEG of quality 70 named by its
    // number from 1 in the folder; none without such a page.
    static std::optional<QString> picture(const Deck& deck, int slide, const QString& folder);

private:
    Stage stage_;
    X11SlideDesktop desktop_;
};
