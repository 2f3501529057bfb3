/*
 * Draws chances from a generator it borrows and never deletes, so one passed in must outlive it.
 */
#include "HelvaneUI/activity/OrbRandom.h"

#include <QRandomGenerator>

OrbRandom::OrbRandom(QRandomGenerator* generator) : generator_(generator ? generator : QRandomGenerator::global()) {}

double OrbRandom::unit() {
    return generator_->generateDouble();
}

int OrbRandom::between(int low, int high) {
    // bounded leaves out its upper end, hence the + 1, done in 64 bits so that the largest int
    // does not overflow. low must not exceed high.
    return int(generator_->bounded(qint64(low), qint64(high) + 1));
}
