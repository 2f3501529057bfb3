#pragma once

#include "HelvaneUI/shell/QuickTask.h"
#include "Platform/app/DesktopAppearance.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// The four looks a shell page is drawn in by its render test (dark and
// light, live and still), and the to-dos the pages' tests share.
struct PageLook {
    const char* name;
    platform::DesktopAppearance::ColorScheme scheme;
    bool isStatic;
};

inline void PrintTo(const PageLook& look, std::ostream* out) {
    *out << look.name;
}

inline auto pageLooks() {
    using Scheme = platform::DesktopAppearance::ColorScheme;
    return ::testing::Values(PageLook{"dark-live", Scheme::dark, false}, PageLook{"dark-still", Scheme::dark, true},
                             PageLook{"light-live", Scheme::light, false},
                             PageLook{"light-still", Scheme::light, true});
}

inline std::string pageLookName(const ::testing::TestParamInfo<PageLook>& info) {
    QString name = QString::fromLatin1(info.param.name);
    name.remove(u'-');
    return name.toStdString();
}

// A to-do made on 19 December 2026 at 08:00 UTC.
inline QuickTask pageTodo(const QString& id, const QString& text, QuickTask::State state = QuickTask::State::captured) {
    QuickTask task;
    task.id = id;
    task.text = text;
    task.createdAt = QDateTime(QDate(2026, 12, 19), QTime(8, 0), Qt::UTC);
    task.state = state;
    return task;
}
