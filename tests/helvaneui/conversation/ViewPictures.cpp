/*
 * Grabs a scene and saves it as a test artefact; a null image ends only this helper, while the
 * calling test runs on, marked failed.
 */
#include "ViewPictures.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

void keepConversationPicture(OffscreenWindow& scene, const QString& picture, const char* look) {
    testsupport::drainEvents();
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(testsupport::artefactPath(QStringLiteral("helvaneui-conversation"),
                                                     QStringLiteral("%1-%2").arg(picture, QString::fromLatin1(look)))));
}
