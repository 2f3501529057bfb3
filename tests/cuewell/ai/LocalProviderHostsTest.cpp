#include "Cuewell/ai/LocalProviderHosts.h"

#include "Cuewell/ai/AnthropicPrompterAI.h"
#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/GeminiPrompterAI.h"
#include "Cuewell/ai/OpenAIResponsesPrompterAI.h"
#include "support/WarningGuard.h"

#include <gtest/gtest.h>

namespace {

class LocalProviderHostsTest : public testing::Test {
protected:
    void TearDown() override {
        Connections::anthropicHost = AnthropicPrompterAI::defaultHost();
        Connections::openAIHost = OpenAIResponsesPrompterAI::defaultHost();
        Connections::geminiHost = GeminiPrompterAI::defaultHost();
    }
};

TEST_F(LocalProviderHostsTest, OnlyAWrittenLoopbackAddressIsTaken) {
    struct Case {
        const char* address;
        bool taken;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080", true},
        {"http://127.20.30.40", true},
        {"https://127.0.0.1:9443/", true},
        {"http://[::1]:8080", true},
        {"  http://127.0.0.1:8080\n", true},
        {"http://localhost:8080", false},
        {"http://10.0.0.1:8080", false},
        {"http://0.0.0.0:8080", false},
        {"http://128.0.0.1", false},
        {"https://api.anthropic.com", false},
        {"http://127.0.0.1.example.com", false},
        {"http://user:secret@127.0.0.1:8080", false},
        {"ftp://127.0.0.1", false},
        {"file:///127.0.0.1", false},
        {"127.0.0.1:8080", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalProviderHosts::loopback(QString::fromUtf8(c.address)).has_value(), c.taken) << c.address;
    }
}

TEST_F(LocalProviderHostsTest, EachProviderHasItsOwnVariable) {
    EXPECT_EQ(LocalProviderHosts::variable(Provider::claude), "TAVRO_CLAUDE_BASE_URL");
    EXPECT_EQ(LocalProviderHosts::variable(Provider::openai), "TAVRO_OPENAI_BASE_URL");
    EXPECT_EQ(LocalProviderHosts::variable(Provider::gemini), "TAVRO_GEMINI_BASE_URL");
}

TEST_F(LocalProviderHostsTest, ALoopbackAddressIsUsedForItsProviderOnly) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("TAVRO_GEMINI_BASE_URL"), QStringLiteral("http://127.0.0.1:4711"));
    LocalProviderHosts::apply(environment);
    EXPECT_EQ(Connections::geminiHost, QUrl(QStringLiteral("http://127.0.0.1:4711")));
    EXPECT_EQ(Connections::anthropicHost, AnthropicPrompterAI::defaultHost());
    EXPECT_EQ(Connections::openAIHost, OpenAIResponsesPrompterAI::defaultHost());
}

TEST_F(LocalProviderHostsTest, AnAddressOfAnotherMachineIsRefusedAndSaidSo) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("TAVRO_CLAUDE_BASE_URL"), QStringLiteral("http://192.168.1.20:8080"));
    environment.insert(QStringLiteral("TAVRO_OPENAI_BASE_URL"), QStringLiteral("http://localhost:8080"));
    const testsupport::ExpectWarning refused(QStringLiteral("is not a loopback address"));
    LocalProviderHosts::apply(environment);
    EXPECT_EQ(refused.seen(), 2);
    EXPECT_EQ(Connections::anthropicHost, AnthropicPrompterAI::defaultHost());
    EXPECT_EQ(Connections::openAIHost, OpenAIResponsesPrompterAI::defaultHost());
}

}  // namespace
