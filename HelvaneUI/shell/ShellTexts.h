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

}  // namespace shelltexts
