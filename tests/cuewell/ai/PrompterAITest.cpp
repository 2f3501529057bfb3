/*
 * Checks the plain PrompterAI object and its static helpers, which build the environment of a
 * child process, write a JSON message as one line and read such a line back. Further tests pin the
 * sentences that PrompterAIError builds from a tool, a provider and the host's app name. The
 * environment and JSON tests pass in their whole input, so the machine's own variables don't
 * affect them. The error test changes the static PrompterHost::appName instead and has to put it
 * back.
 */
#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/ai/AgentEnvironment.h"
#include "Cuewell/ai/PrompterAIError.h"
#include "Cuewell/ai/PrompterHost.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The base object comes without callbacks, so whoever uses it installs onText, onDone and onFail.
// start() still gives an ok result, and after send() and stop() the object is as idle as before.
TEST(PrompterAIBase, DoesNothingAndStartsAtOnce) {
    PrompterAI ai;
    EXPECT_FALSE(ai.onText);
    EXPECT_FALSE(ai.onDone);
    EXPECT_FALSE(ai.onFail);
    EXPECT_FALSE(ai.busy());
    const auto started = QCoro::waitFor(ai.start(QStringLiteral("rules"), QStringLiteral("/tmp")));
    EXPECT_TRUE(started.ok());
    ai.send(1, QStringLiteral("hello"), {});
    ai.stop();
    EXPECT_FALSE(ai.busy());
}

// The child's PATH is joined in a fixed order: .local/bin under the given home, two fixed install
// folders, the login path, then the parent's own PATH. Here that makes six entries. The order
// matters because a lookup takes the first folder that holds the tool.
TEST(PrompterAIEnvironment, PutsInstallFoldersAndLoginPathBeforeOwnPath) {
    QProcessEnvironment own;
    own.insert(QStringLiteral("PATH"), QStringLiteral("/own/bin"));
    own.insert(QStringLiteral("NO_COLOR"), QStringLiteral("0"));
    own.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    const QProcessEnvironment child =
        PrompterAI::environment(own, QStringLiteral("/home/ana"), QStringLiteral("/login/a:/login/b"));
    EXPECT_EQ(child.value(QStringLiteral("PATH")),
              QStringLiteral("/home/ana/.local/bin:/opt/homebrew/bin:/usr/local/bin:/login/a:/login/b:/own/bin"));
    // NO_COLOR is set rather than inherited: the parent's 0 becomes 1, while LANG passes through
    // unchanged.
    EXPECT_EQ(child.value(QStringLiteral("NO_COLOR")), QStringLiteral("1"));
    EXPECT_EQ(child.value(QStringLiteral("LANG")), QStringLiteral("C.UTF-8"));
}

// The agents get what they need and nothing that opens the user's
// keyring, SSH keys, cloud accounts or switches them to API billing.
TEST(PrompterAIEnvironment, KeepsOnlyTheAllowedNames) {
    QProcessEnvironment own;
    const QStringList kept{"HOME",
                           "USER",
                           "LOGNAME",
                           "LANG",
                           "LC_ALL",
                           "LC_TIME",
                           "TERM",
                           "XDG_CONFIG_HOME",
                           "XDG_DATA_DIRS",
                           "HTTPS_PROXY",
                           "no_proxy",
                           "NODE_EXTRA_CA_CERTS",
                           "CODEX_HOME",
                           "CLAUDE_CONFIG_DIR",
                           "GOOGLE_CLOUD_PROJECT"};
    const QStringList dropped{
        "DBUS_SESSION_BUS_ADDRESS", "SSH_AUTH_SOCK",  "AWS_ACCESS_KEY_ID", "AWS_SECRET_ACCESS_KEY",
        "ANTHROPIC_API_KEY",        "OPENAI_API_KEY", "GEMINI_API_KEY",    "GOOGLE_API_KEY",
        "XDG_RUNTIME_DIR",          "GITHUB_TOKEN",   "DISPLAY",           "LD_PRELOAD"};
    // Each value is built from its own name, so a value copied under the wrong name fails just
    // like a missing one. HOME keeps its own value as well, although /h is passed in as the home
    // folder.
    for (const QString& name : kept + dropped) {
        own.insert(name, QStringLiteral("value of ") + name);
    }
    const QProcessEnvironment child = PrompterAI::environment(own, QStringLiteral("/h"), QStringLiteral("/login"));
    for (const QString& name : kept) {
        EXPECT_EQ(child.value(name), QStringLiteral("value of ") + name) << name.toStdString();
    }
    for (const QString& name : dropped) {
        EXPECT_FALSE(child.contains(name)) << name.toStdString();
    }
    // The 15 kept names and the two that environment() adds make 17, so one extra name would break
    // the sum.
    EXPECT_EQ(child.keys().size(), kept.size() + 2);  // and PATH, NO_COLOR

    // A sign-in shows its page in the browser, so it keeps the display too.
    const QProcessEnvironment signIn = AgentEnvironment::forSignIn(own);
    EXPECT_EQ(signIn.value(QStringLiteral("DISPLAY")), QStringLiteral("value of DISPLAY"));
    // The display is the exception; the session bus and the API key stay out of a sign-in too.
    EXPECT_FALSE(signIn.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")));
    EXPECT_FALSE(signIn.contains(QStringLiteral("ANTHROPIC_API_KEY")));
}

TEST(PrompterAIEnvironment, WithoutOwnPathEndsInUsrBinAndBin) {
    const QProcessEnvironment child =
        PrompterAI::environment(QProcessEnvironment(), QStringLiteral("/h"), QStringLiteral("/login"));
    const QStringList folders = child.value(QStringLiteral("PATH")).split(u':');
    // The slice below starts at size minus two, so it needs at least two folders.
    ASSERT_GE(folders.size(), 2);
    EXPECT_EQ(folders.mid(folders.size() - 2), (QStringList{QStringLiteral("/usr/bin"), QStringLiteral("/bin")}));
    EXPECT_EQ(child.value(QStringLiteral("NO_COLOR")), QStringLiteral("1"));
}

TEST(PrompterAIJsonLine, IsOneCompactObjectEndingInOneLineFeed) {
    // The text holds a bare line feed and a CRLF on purpose. Both must be written as JSON escapes,
    // because a raw line feed would cut the message in two for a reader that works line by line.
    const QJsonObject object{{QStringLiteral("type"), QStringLiteral("user")},
                             {QStringLiteral("text"), QStringLiteral("first\nsecond\r\nthird")},
                             {QStringLiteral("n"), 3},
                             {QStringLiteral("list"), QJsonArray{true, QJsonObject{{QStringLiteral("k"), 1.5}}}}};
    const QByteArray line = PrompterAI::jsonLine(object);
    ASSERT_TRUE(line.endsWith('\n'));
    EXPECT_EQ(line.count('\n'), 1);
    // None of the values holds a space, so a space found here could only come from padded or
    // indented output.
    EXPECT_FALSE(line.contains(' '));
    EXPECT_EQ(QJsonDocument::fromJson(line).object(), object);
}

TEST(PrompterAIErrorSentences, NameTheToolOrProviderAndTheHost) {
    // The app name is static and shared with the other tests in the process. The checks in between
    // are EXPECTs, which carry on after a failure, so the name is restored either way.
    const QString savedName = PrompterHost::appName;
    PrompterHost::appName = QStringLiteral("Tavro");
    EXPECT_EQ(PrompterAIError::notInstalled(QStringLiteral("Claude Code")).errorDescription(),
              QStringLiteral("Claude Code isn't installed on this computer."));
    EXPECT_EQ(PrompterAIError::signInNeeded(ProviderKind::claude).errorDescription(),
              QStringLiteral("Claude needs a one-time sign-in for Tavro."));
    EXPECT_EQ(PrompterAIError::signInNeeded(ProviderKind::gemini).errorDescription(),
              QStringLiteral("Gemini needs a one-time sign-in for Tavro."));
    // Two provider kinds, gemini and antigravity, share the name Gemini in this sentence.
    EXPECT_EQ(PrompterAIError::signInNeeded(ProviderKind::antigravity).errorDescription(),
              QStringLiteral("Gemini needs a one-time sign-in for Tavro."));
    EXPECT_EQ(PrompterAIError::failed(QStringLiteral("Codex stopped.")).errorDescription(),
              QStringLiteral("Codex stopped."));
    PrompterHost::appName = savedName;
    // The sentence reads the app name when it is built, so it follows the restored name. This
    // check also needs that name to be the built-in Helvane.
    EXPECT_EQ(PrompterAIError::signInNeeded(ProviderKind::codex).errorDescription(),
              QStringLiteral("Codex needs a one-time sign-in for Helvane."));
}

TEST(PrompterAIJsonObject, ReadsAnAgentsLineLenientlyAndOnlyObjects) {
    EXPECT_EQ(PrompterAI::jsonObject(QByteArray("{\"text\":\"caf\xc3\xa9\"}")),
              (QJsonObject{{QStringLiteral("text"), QString::fromUtf8("caf\xc3\xa9")}}));
    // A Latin-1 byte costs one character, never the line.
    EXPECT_EQ(PrompterAI::jsonObject(QByteArray("{\"text\":\"caf\xe9 ok\"}")),
              (QJsonObject{{QStringLiteral("text"), QStringLiteral("caf\uFFFD ok")}}));
    // This is valid JSON, but an array gives no object to read.
    EXPECT_EQ(PrompterAI::jsonObject(QByteArray("[1, 2]")), std::nullopt);
    EXPECT_EQ(PrompterAI::jsonObject(QByteArray("not json")), std::nullopt);
    // Leniency covers the encoding, not the syntax: the bad byte is tolerated, but the string and
    // the object are never closed.
    EXPECT_EQ(PrompterAI::jsonObject(QByteArray("{\"cut\":\"\xe9")), std::nullopt);
}

}  // namespace
