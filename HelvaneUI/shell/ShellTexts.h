#pragma once

#include <QString>
#include <QtGlobal>

// The notch shell's own texts, in the "HelvaneUI" translation context.
namespace shelltexts {

// "1 needs you", "3 need you".
QString needYou(qint64 count);
// "2 working".
QString working(qint64 count);
// "4 ready".
QString ready(qint64 count);
// The goal chip's help: the item's detail and " — open Activity".
QString openActivityTooltip(const QString& detail);
QString openHelvane();
QString answerReady();
QString aiAnswered();
QString open();
QString view();
QString resultReady();
// The approval card.
QString pay();
QString allow();
QString alwaysAllow();
QString dontAskAgain();
QString deny();
QString asksBefore();
// "+2 more waiting".
QString moreWaiting(qint64 more);
// "Approval needed: " and the summary as given.
QString approvalNeeded(const QString& summary);
// The expanded page's header: "One assistant · " and the scope.
QString oneAssistant(const QString& scope);
QString allProjects();
QString importedInPlace();
QString meetingPrompter();
QString openWorkspace();
QString pinned();
QString collapse();
QString prompter();
// The cover over an agent's requests while the user presents.
QString detailsHidden();
QString show();
// The turn strip.
QString thinking();
// "Show 3 in Files".
QString showInFiles(qint64 count);

}  // namespace shelltexts
