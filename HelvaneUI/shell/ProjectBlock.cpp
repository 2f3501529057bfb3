/*
 * Maps the blocks of a project page to stored names and translated headings through two constant
 * tables indexed by the enum's value. The reverse lookup scans the name table and turns the
 * matching index back into a block.
 */
#include "HelvaneUI/shell/ProjectBlock.h"

#include <QCoreApplication>

#include <array>

namespace {

// The position is the enum's value, so both tables must follow the declared order: git is 2 and
// gives "git" here, "Repository" below. A block inserted in the enum needs an entry at the same
// place in each.
constexpr std::array<QStringView, 7> blockNames{u"work", u"files",       u"git",    u"plans",
                                                u"log",  u"connections", u"results"};

// Looked up in the views' one table of fixed texts.
constexpr std::array<const char*, 7> blockTitles{
    QT_TRANSLATE_NOOP("HelvaneUI", "Now"),        QT_TRANSLATE_NOOP("HelvaneUI", "Files"),
    QT_TRANSLATE_NOOP("HelvaneUI", "Repository"), QT_TRANSLATE_NOOP("HelvaneUI", "Plans"),
    QT_TRANSLATE_NOOP("HelvaneUI", "Log"),        QT_TRANSLATE_NOOP("HelvaneUI", "Connections"),
    QT_TRANSLATE_NOOP("HelvaneUI", "Results")};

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

QString title(ProjectBlock block) {
    return QCoreApplication::translate("HelvaneUI", blockTitles[size_t(block)]);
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
