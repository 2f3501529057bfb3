/*
 * Derives the ready page's mark and closing line from the model and announces them together when
 * either differs.
 */
#include "HelvaneUI/welcome/ReadyStepModel.h"

#include "HelvaneUI/welcome/WelcomeTexts.h"

ReadyStepModel::ReadyStepModel(QObject* parent) : WelcomeStepModel(parent) {
    refresh();
}

QString ReadyStepModel::notchLabel() {
    return welcometexts::readyMark();
}

QString ReadyStepModel::title() {
    return welcometexts::allSet();
}

QString ReadyStepModel::markOf(const MacWelcomeModel& model) {
    return model.primary.value_or(ProviderKind::claude).rawValue();
}

QString ReadyStepModel::lineOf(const MacWelcomeModel& model) {
    return welcometexts::readyLine(model.connected() && model.primary.has_value(), model.openShortcut);
}

void ReadyStepModel::refresh() {
    const QString mark = markOf(model());
    const QString line = lineOf(model());
    if (mark != mark_ || line != line_) {
        // Both values are stored before the single signal, so a listener never reads the new mark
        // with the old line.
        mark_ = mark;
        line_ = line;
        emit contentChanged();
    }
}
