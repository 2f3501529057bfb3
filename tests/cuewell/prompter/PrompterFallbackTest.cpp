/*
 * Checks which models are tried after a given one, and which name a model is shown by. Both
 * answers depend on static hooks in the host, so a test sets the hook, compares, and sets it back
 * to null for the tests that follow.
 */
#include "Cuewell/prompter/PrompterFallback.h"
#include "Cuewell/ai/PrompterHost.h"

#include <gtest/gtest.h>

namespace {

using M = PrompterModel;

// Only one kin goes first; the rest of the family comes after the other providers. For sonnet that
// gives opus, gemini, codex, then haiku. Gemini has no kin here, so the others keep their offered
// order.
TEST(PrompterFallback, TheNextModelIsKinFirstThenTheOtherProviders) {
    PrompterHost::choices = [] { return QList<M>{M::haiku, M::sonnet, M::opus, M::gemini, M::codex}; };
    struct Row {
        M than;
        QList<M> order;
    };
    for (const Row& row : {Row{M::sonnet, {M::opus, M::gemini, M::codex, M::haiku}},
                           Row{M::haiku, {M::sonnet, M::gemini, M::codex, M::opus}},
                           Row{M::gemini, {M::haiku, M::sonnet, M::opus, M::codex}},
                           Row{M::codex, {M::haiku, M::sonnet, M::opus, M::gemini}}}) {
        SCOPED_TRACE(row.than.rawValue().toStdString());
        EXPECT_EQ(PrompterFallback::others(row.than), row.order);
    }
    // Without the hook only the three Claude models are offered, sonnet first.
    PrompterHost::choices = nullptr;
    EXPECT_EQ(PrompterFallback::others(M::sonnet), (QList<M>{M::opus, M::haiku}));
    EXPECT_EQ(PrompterFallback::others(M::gemini), (QList<M>{M::sonnet, M::opus, M::haiku}));
}

TEST(PrompterFallback, ModelsAreNamedByTheHostElseByTheirOwnTitle) {
    EXPECT_EQ(PrompterFallback::title(M::haiku), QStringLiteral("Claude Haiku"));
    EXPECT_EQ(PrompterFallback::title(M::codex), QStringLiteral("Codex"));
    PrompterHost::title = [](M model) -> std::optional<QString> {
        return model == M::codex ? std::optional(QStringLiteral("GPT-5 Codex")) : std::nullopt;
    };
    EXPECT_EQ(PrompterFallback::title(M::codex), QStringLiteral("GPT-5 Codex"));
    // The hook answered nullopt for opus, so its own title stands.
    EXPECT_EQ(PrompterFallback::title(M::opus), QStringLiteral("Claude Opus"));
    PrompterHost::title = nullptr;
}

}  // namespace
