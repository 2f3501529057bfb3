#include "HelvaneKit/link/DirectKind.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(DirectKind, ReadsOnlyExactWireNames) {
    EXPECT_EQ(DirectKinds::fromRawValue(u"prompter.mirror"), DirectKind::prompterMirror);
    for (const char16_t* text : {u"Prompter.Mirror", u" prompter.mirror", u"prompter.mirror ", u"prompter.mirror.x",
                                 u"prompter.mirrors", u""}) {
        EXPECT_FALSE(DirectKinds::fromRawValue(text)) << QString::fromUtf16(text).toStdString();
    }
    QSet<QString> names;
    for (DirectKind kind : DirectKinds::allCases) {
        names.insert(DirectKinds::rawValue(kind));
        EXPECT_EQ(DirectKinds::fromRawValue(DirectKinds::rawValue(kind)), kind);
    }
    EXPECT_EQ(names.size(), 12);
}

TEST(DirectKind, DirectionsFollowTheSender) {
    const QSet<QString> toMac = {"prompter.ask", "approval.answer",       "command.run",         "mac.snapshot.request",
                                 "command.stop", "prompter.mirror.start", "prompter.mirror.stop"};
    for (DirectKind kind : DirectKinds::allCases) {
        const bool phoneSends = toMac.contains(DirectKinds::rawValue(kind));
        EXPECT_EQ(DirectKinds::toMac(kind), phoneSends);
        EXPECT_EQ(DirectKinds::senderPlatform(kind), phoneSends ? "ios" : "macos");
        EXPECT_EQ(DirectKinds::recipientPlatform(kind), phoneSends ? "macos" : "ios");
    }
}

}  // namespace
