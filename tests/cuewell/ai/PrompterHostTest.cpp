/*
 * Pins the static settings and hooks of PrompterHost as they stand before a host changes them, and
 * shows how a host supplies its own back end through makeAI. The hooks are process-wide, so a test
 * that sets one has to clear it again or the check of the built-in values would depend on test
 * order. The last test ties the list of PrompterModel cases to their raw strings in both
 * directions.
 */
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/ai/PrompterAI.h"

#include <gtest/gtest.h>

namespace {

TEST(PrompterHost, WithoutAHostEverythingHasItsBuiltInValue) {
    EXPECT_TRUE(PrompterHost::myVoice);
    EXPECT_EQ(PrompterHost::appName, QStringLiteral("Helvane"));
    EXPECT_EQ(PrompterHost::languages, (PrompterHost::Languages{QStringLiteral("tr-TR"), QStringLiteral("en-US")}));
    // placement and filesWhole are hooks with a built-in function; the ASSERT ends the test before
    // an unset one could be called.
    ASSERT_TRUE(PrompterHost::placement);
    EXPECT_EQ(PrompterHost::placement(), QStringLiteral("notch"));
    EXPECT_EQ(PrompterHost::keychainService, QStringLiteral("com.helvane.prompter"));
    ASSERT_TRUE(PrompterHost::filesWhole);
    for (PrompterModel model : PrompterModel::allCases()) {
        EXPECT_EQ(PrompterHost::filesWhole(model), 260000);
    }
    EXPECT_FALSE(PrompterHost::tidy);
    EXPECT_FALSE(PrompterHost::makeAI);
    EXPECT_FALSE(PrompterHost::choices);
    EXPECT_FALSE(PrompterHost::title);
    EXPECT_FALSE(PrompterHost::unpack);
    EXPECT_FALSE(PrompterHost::readFile);
    EXPECT_FALSE(PrompterHost::deck);
    EXPECT_FALSE(PrompterHost::deckChip);
    EXPECT_FALSE(PrompterHost::deckSources);
    EXPECT_FALSE(PrompterHost::takeDeck);
    EXPECT_FALSE(PrompterHost::workRow);
    EXPECT_FALSE(PrompterHost::explainKeys);
    EXPECT_FALSE(PrompterHost::openYou);
}

TEST(PrompterHost, AHostHookIsCalledWithTheModelAndItsBackEndHandedOver) {
    PrompterAI* made = nullptr;
    QList<PrompterModel> asked;
    // The hook captures locals of this test by reference, so it must not stay installed after the
    // test returns.
    PrompterHost::makeAI = [&](PrompterModel model) -> std::unique_ptr<PrompterAI> {
        asked.append(model);
        if (model == PrompterModel::codex) {
            return nullptr;
        }
        auto ai = std::make_unique<PrompterAI>();
        // The raw pointer is noted before ownership moves to the caller, so the test can tell that
        // it got this very object.
        made = ai.get();
        return ai;
    };
    const std::unique_ptr<PrompterAI> sonnet = PrompterHost::makeAI(PrompterModel::sonnet);
    EXPECT_EQ(sonnet.get(), made);
    // A hook may decline a model by returning null, and the caller sees that null. The call is
    // still recorded, so asked ends as sonnet, codex.
    EXPECT_EQ(PrompterHost::makeAI(PrompterModel::codex), nullptr);
    EXPECT_EQ(asked, (QList<PrompterModel>{PrompterModel::sonnet, PrompterModel::codex}));
    PrompterHost::makeAI = nullptr;
}

TEST(PrompterModel, KnowsItsRawValuesExactly) {
    const QStringList raw{QStringLiteral("haiku"), QStringLiteral("sonnet"), QStringLiteral("opus"),
                          QStringLiteral("gemini"), QStringLiteral("codex")};
    // The sizes must match before the loop indexes both lists with the same i.
    ASSERT_EQ(PrompterModel::allCases().size(), std::size_t(raw.size()));
    for (qsizetype i = 0; i < raw.size(); ++i) {
        EXPECT_EQ(PrompterModel::allCases()[i].rawValue(), raw[i]);
        EXPECT_EQ(PrompterModel::fromRawValue(raw[i]), PrompterModel::allCases()[i]);
    }
    // Raw values are matched exactly: neither a capital letter nor a leading space is forgiven.
    EXPECT_EQ(PrompterModel::fromRawValue(QStringLiteral("Sonnet")), std::nullopt);
    EXPECT_EQ(PrompterModel::fromRawValue(QStringLiteral(" opus")), std::nullopt);
}

}  // namespace
