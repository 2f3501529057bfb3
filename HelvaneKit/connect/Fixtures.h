#pragma once

#include <QStringList>

// Sample values for showing the workspace without a server.
namespace Fixtures {

// "Brackwell", "Square One", "Brackwell’s Crew", then "Project 04",
// "Project 05", …, cut to the first count names; none for a count below 1.
QStringList projectNames(int count);

}  // namespace Fixtures
