// What the phone's agent screen shows of an agent row and what its two
// buttons call.

#include "HelvaneUI/phone/PhoneAgentModel.h"

#include <gtest/gtest.h>

namespace {

// These tests give a model an agent row and compare what its accessors return with literal texts;
// no window is involved. The helper fills a row with fixed values and varies just the state and
// the environment, so a changed result can be traced to one of those two. Callers that need other
// values change the returned copy before passing it to setAgent.
AgentRow agentIn(TaskState state, ExecutionEnvironment environment = ExecutionEnvironment::founderAWS) {
    AgentRow row;
    row.id = QStringLiteral("a1");
    row.provider = ProviderKind::gemini;
    row.title = QStringLiteral("Refactor the parser");
    row.projectId = QStringLiteral("p");
    row.projectName = QStringLiteral("Square One");
    row.owner = QStringLiteral("Morlan");
    row.environment = environment;
    row.state = state;
    row.lastEvent = QStringLiteral("Ran the tests");
    return row;
}

}  // namespace

TEST(PhoneAgentModel, TheEnvironmentIsNamedInTheSubtitleAndTheDetails) {
    const std::pair<ExecutionEnvironment, const char*> cases[] = {
        {ExecutionEnvironment::local, "Local"},
        {ExecutionEnvironment::shared, "Shared workspace"},
        {ExecutionEnvironment::founderAWS, "Founder AWS runner"},
        {ExecutionEnvironment::bedrock, "AWS Bedrock"},
    };
    for (const auto& [environment, label] : cases) {
        PhoneAgentModel model;
        model.setAgent(agentIn(TaskState::running, environment));
        EXPECT_EQ(model.environmentLabel(), QString::fromLatin1(label));
        // The subtitle joins the project name and the environment label with a spaced middle dot,
        // for example "Square One · Local".
        EXPECT_EQ(model.subtitle(), QStringLiteral("Square One · ") + QString::fromLatin1(label));
    }
}

TEST(PhoneAgentModel, ItShowsTheRowAsGiven) {
    PhoneAgentModel model;
    model.setAgent(agentIn(TaskState::waitingForApproval));
    EXPECT_EQ(model.title(), QStringLiteral("Refactor the parser"));
    // The back label is the name of the agent's project, so it matches projectName() below.
    EXPECT_EQ(model.back(), QStringLiteral("Square One"));
    EXPECT_EQ(model.providerName(), QStringLiteral("Gemini CLI"));
    // The model gives the provider in two forms: a name for display and a lower-case key.
    EXPECT_EQ(model.provider(), QStringLiteral("gemini"));
    EXPECT_EQ(model.owner(), QStringLiteral("Morlan"));
    EXPECT_EQ(model.projectName(), QStringLiteral("Square One"));
    EXPECT_EQ(model.lastEvent(), QStringLiteral("Ran the tests"));
    // The state is compared as its raw value. The enumerator is wrapped in a TaskState first
    // because rawValue() is a member of that type.
    EXPECT_EQ(model.state(), TaskState(TaskState::waitingForApproval).rawValue());
}

TEST(PhoneAgentModel, AnEmptyProjectNameStillGetsTheSeparator) {
    AgentRow row = agentIn(TaskState::queued, ExecutionEnvironment::local);
    row.projectName.clear();
    row.lastEvent.clear();
    PhoneAgentModel model;
    model.setAgent(row);
    // The separator is added without looking at the name, so the subtitle begins with a space and
    // the dot.
    EXPECT_EQ(model.subtitle(), QStringLiteral(" · Local"));
    EXPECT_TRUE(model.lastEvent().isEmpty());
}

TEST(PhoneAgentModel, OnlyAnActiveAgentHasItsControls) {
    // Goes through allCases(), so a state added to that list is tested here too and is expected to
    // be inactive until it is named below.
    for (const TaskState state : TaskState::allCases()) {
        SCOPED_TRACE(state.rawValue().toStdString());
        PhoneAgentModel model;
        model.setAgent(agentIn(state));
        const bool active = state == TaskState::reserved || state == TaskState::dispatched ||
                            state == TaskState::running || state == TaskState::validating;
        EXPECT_EQ(model.active(), active);
    }
}

TEST(PhoneAgentModel, PauseAndStopCallTheirCallbacksOncePerTap) {
    PhoneAgentModel model;
    model.setAgent(agentIn(TaskState::running));
    // Called before any callback is set: both must do nothing, and must not be kept for later. If
    // they were replayed, the counts at the end would be 2 and 3.
    model.pause();
    model.stop();
    int paused = 0;
    int stopped = 0;
    model.setOnPause([&paused] { ++paused; });
    model.setOnStop([&stopped] { ++stopped; });
    model.pause();
    model.stop();
    // The second stop shows that the callback stays in place after its first use.
    model.stop();
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(stopped, 2);
}
