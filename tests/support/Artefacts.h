#pragma once

#include <QString>

namespace testsupport {

// Where a test keeps a picture for people to look at: beside the test
// program, in artefacts/<group>/<name>.png (the folder is made), never in
// the source tree or the working folder.
QString artefactPath(const QString& group, const QString& name);

}  // namespace testsupport
