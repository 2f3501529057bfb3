#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Every text the Chat page shows: the empty note, the earlier button, the
// unseen-messages pill, the live steps' fallback while the answer is written and the visuals' chips.
namespace chattexts {

QString emptyNote();
// "Show earlier messages (45)".
QString showEarlier(qint64 hidden);
// "New message" for one, "2 new messages" for more.
QString newMessages(qint64 count);
QString writingTheAnswer();
// A visual that names nothing, and the start of one that names its kinds.
QString visual();
QString visualNamed(const QStringList& names);
QString closeVisual();
QString showVisual();

}  // namespace chattexts
