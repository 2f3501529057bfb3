#pragma once

#include <QString>
#include <QVariantMap>

// The fixed texts of the notch's mode surfaces and the reply preview, in
// the library's translation context; texts built around values take them
// as placeholders.
namespace notchtexts {

QString yourAI();
QString openFullWorkspace();
QString collapse();
QString needsYouReview();
QString noLiveWork();
QString conversationHint();
QString personal();
QString view();
QString resultReady();
QString openToReview();
QString ready();
QString result();
QString needsYouPlan();
QString nothingWaiting();
QString review();
QString approvePlan();
QString approved();
QString media();
QString noMediaSource();
QString enablePlayerIntegration();
QString needsYou();
QString secureActionWaiting();
QString trustedSurfaceOnly();
QString openSecureAction();
QString nothingNew();
QString acrossAuthorizedProjects();
QString autoScope();
QString previous();
QString play();
QString pause();
QString next();

// "%1 working", "%1 ready", "%1 needs you", and the compact strip's forms.
QString working(qint64 count);
QString readyCount(qint64 count);
QString needsYouCount(qint64 count);
QString compactCounts(qint64 working, qint64 ready);
QString compactNeedYou(qint64 count);
QString compactAccessible(const QString& countsText);
QString activitySubtitle(qint64 projects, const QString& connection);
QString conversationSubtitle(const QString& scope);
QString legacyAccessible(const QString& preview);
QString moreInReady(qint64 more);
QString planHeader(const QString& scope);
QString laneLine(const QString& owner, const QString& provider);
// The row's two lines as one spoken label.
QString rowAccessible(const QString& line, const QString& subtitle);
QString peekAccessible(const QString& counts, const QString& topLine);
QString replyHeader(const QString& scope);

// The texts that stand alone, by name, for the views.
QVariantMap fixed();

}  // namespace notchtexts
