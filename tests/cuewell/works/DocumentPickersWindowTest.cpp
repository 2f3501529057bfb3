#include "Cuewell/works/views/DocumentPickers.h"
#include "support/EventLoop.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QFileDialog* openDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

}  // namespace

// The toolkit's dialog opens in the program's working folder unless told
// otherwise; a user adding files starts from their home, and the next time
// from where they last found them.
TEST(DocumentPickersWindow, TheFirstOpensInTheHomeAndTheNextWhereTheLastWasConfirmed) {
    const testsupport::TempHome home;
    ASSERT_TRUE(QDir(home.path()).mkpath(u"Talks"_s));
    const QString file = home.file(u"Talks/plan.md"_s);
    QFile plan(file);
    ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
    plan.write("# Plan\n");
    plan.close();
    ASSERT_NE(QDir::currentPath(), home.path());

    QObject context;
    QList<QUrl> chosen;
    DocumentPickers::files(&context, [&](const QList<QUrl>& urls) { chosen = urls; });
    QFileDialog* first = openDialog();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->directory().absolutePath(), QDir(home.path()).absolutePath());
    first->setDirectory(home.file(u"Talks"_s));
    first->selectFile(file);
    // What the dialog's Open button does.
    QMetaObject::invokeMethod(first, "accept");
    testsupport::drainEvents();
    EXPECT_EQ(chosen, QList<QUrl>{QUrl::fromLocalFile(file)});

    DocumentPickers::folder(&context, [](const QList<QUrl>&) {});
    QFileDialog* next = openDialog();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->directory().absolutePath(), QDir(home.file(u"Talks"_s)).absolutePath());
    next->reject();
    testsupport::drainEvents();
}
