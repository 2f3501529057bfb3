#pragma once

#include "HelvaneKit/connect/AgentRow.h"
#include "HelvaneKit/connect/ProjectRow.h"

#include <QString>

#include <functional>
#include <variant>

// A destination of the phone's navigation stack. Screens never navigate by
// themselves: they hand a route to the action their owner gave them. A
// route keeps the row it was made with, so the screen it stands for shows
// that row even after the workspace changes.
namespace phoneroute {

// The project screen, for the whole row.
struct Project {
    ProjectRow row;
    bool operator==(const Project&) const = default;
};
// The agent screen, for the whole row.
struct Agent {
    AgentRow row;
    bool operator==(const Agent&) const = default;
};
// The Ready inbox of results.
struct Ready {
    bool operator==(const Ready&) const = default;
};
// One result's detail, by its id.
struct Result {
    QString id;
    bool operator==(const Result&) const = default;
};
// The conversation with the user's AI.
struct Conversation {
    bool operator==(const Conversation&) const = default;
};
// The plan approval sheet; never kept in the stack's path.
struct Approval {
    bool operator==(const Approval&) const = default;
};

}  // namespace phoneroute

// The cases in their declaration order; equal routes are the same case
// with equal payloads (rows field by field, result ids as text).
using PhoneRoute = std::variant<phoneroute::Project, phoneroute::Agent, phoneroute::Ready, phoneroute::Result,
                                phoneroute::Conversation, phoneroute::Approval>;

// Where a screen reports a tap that leads elsewhere.
using PhoneGo = std::function<void(const PhoneRoute&)>;

namespace phoneroute {

// The case's position (project 0 … approval 5), then every field of the
// payload, so equal routes hash equally. Declared beside the cases, where
// argument-dependent lookup finds it for the variant.
size_t qHash(const PhoneRoute& route, size_t seed = 0);

// The case's name as the stack's owner logs or matches it: "project",
// "agent", "ready", "result", "conversation" or "approval".
QString caseName(const PhoneRoute& route);

}  // namespace phoneroute
