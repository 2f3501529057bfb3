/*
 * Keeps one pulse and the texts made from it, replacing both together when a different pulse
 * arrives, while the colours are worked out from the pulse at each read.
 */
#include "HelvaneUI/conversation/MastersPulseModel.h"

// pulse_ is declared before texts_, so it is already built when this initializer reads it.
MastersPulseModel::MastersPulseModel(QObject* parent)
    : QObject(parent), texts_(masterstexts::pulse(pulse_.message, pulse_.projectName, false, 0)) {}

void MastersPulseModel::setPulse(const MastersPulse& pulse) {
    if (pulse == pulse_) {
        return;
    }
    pulse_ = pulse;
    texts_ = masterstexts::pulse(pulse_.message, pulse_.projectName, pulse_.waiting, pulse_.waitingCount);
    emit lookChanged();
}

void MastersPulseModel::open() {
    emit opened();
}

QColor MastersPulseModel::tint() const {
    return masterstexts::tint(pulse_.message.type);
}

QColor MastersPulseModel::fill() const {
    return QColor::fromRgbF(1, 1, 1, pulse_.waiting ? 0.08f : 0.05f);
}

QColor MastersPulseModel::border() const {
    QColor border = tint();
    border.setAlphaF(pulse_.waiting ? float(border.alphaF() * 0.35) : 0.0f);
    return border;
}
