#include "HelvaneUI/shell/ProjectBlock.h"

#include <array>

namespace {

constexpr std::array<QStringView, 7> blockNames{u"work", u"files",       u"git",    u"plans",
                                                u"log",  u"connections", u"results"};

}  // namespace

namespace projectblock {

const QList<ProjectBlock>& allCases() {
    static const QList<ProjectBlock> blocks{ProjectBlock::work,   ProjectBlock::files, ProjectBlock::git,
                                            ProjectBlock::plans,  ProjectBlock::log,   ProjectBlock::connections,
                                            ProjectBlock::results};
    return blocks;
}

QString rawValue(ProjectBlock block) {
    return blockNames[size_t(block)].toString();
}

std::optional<ProjectBlock> fromRawValue(QStringView name) {
    for (size_t i = 0; i < blockNames.size(); ++i) {
        if (blockNames[i] == name) {
            return ProjectBlock(i);
        }
    }
    return std::nullopt;
}

}  // namespace projectblock
