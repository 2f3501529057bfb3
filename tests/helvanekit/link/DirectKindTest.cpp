/*
 * Checks that each direct kind has its own exact wire name, and that the sending side settles the
 * platforms at both ends.
 */
#include "HelvaneKit/link/DirectKind.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(DirectKind, ReadsOnlyExactWireNames) {
    EXPECT_EQ(directkind::fromRawValue(u"prompter.mirror"), DirectKind::prompterMirror);
    for (const char16_t* text : {u"Prompter.Mirror", u" prompter.mirror", u"prompter.mirror ", u"prompter.mirror.x",
                                 u"prompter.mirrors", u""}) {
        EXPECT_FALSE(directkind::fromRawValue(text)) << QString::fromUtf16(text).toStdString();
    }
    // Two kinds sharing a name would leave this set short of twelve, and adding a kind means
    // raising the count.
    QSet<QString> names;
    for (DirectKind kind : directkind::allCases) {
        names.insert(directkind::rawValue(kind));
        EXPECT_EQ(directkind::fromRawValue(directkind::rawValue(kind)), kind);
    }
    EXPECT_EQ(names.size(), 12);
}

TEST(DirectKind, DirectionsFollowTheSender) {
    // Kinds not in this set are expected to go from desktop to phone, so a new kind sent by the
    // phone has to be added here.
    const QSet<QString> toMac = {"prompter.ask", "approval.answer",       "command.run",         "mac.snapshot.request",
                                 "command.stop", "prompter.mirror.start", "prompter.mirror.stop"};
    for (DirectKind kind : directkind::allCases) {
        const bool phoneSends = toMac.contains(directkind::rawValue(kind));
        EXPECT_EQ(directkind::toMac(kind), phoneSends);
        EXPECT_EQ(directkind::senderPlatform(kind), phoneSends ? "ios" : "macos");
        EXPECT_EQ(directkind::recipientPlatform(kind), phoneSends ? "macos" : "ios");
    }
}

}  // namespace
