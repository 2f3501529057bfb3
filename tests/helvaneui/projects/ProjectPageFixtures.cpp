/*
 * Builds the project data the page tests feed to their models, from fixed values and without
 * reading a clock, so that it comes out alike on each run. full() is the common stock: the custom
 * and standard cases add an insight to it, the reading case marks its files as loading, and the
 * reduced case takes away the folder and what is known of Git. Dates are counted back from
 * instant(). Results are returned by value, so a test may change its copy freely.
 */
#include "ProjectPageFixtures.h"

using namespace Qt::StringLiterals;

namespace projectpagefixtures {

QSet<ProjectBlock> everyBlock() {
    return QSet<ProjectBlock>(projectblock::allCases().cbegin(), projectblock::allCases().cend());
}

QDateTime instant() {
    return QDateTime(QDate(2026, 6, 10), QTime(12, 0), Qt::UTC);
}

ProjectDetail bare(const QString& id, const QString& name) {
    return ProjectDetail(id, name, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}, {}, {});
}

ProjectInsight insight(int categories, int plans, int entries) {
    static const QStringList symbols{u"folder"_s, u"doc.text"_s, u"photo"_s};
    ProjectInsight made;
    made.kind = u"iOS app"_s;
    made.totalFiles = 128;
    // The index varies what a category carries: symbols repeat after three, even ones have a path
    // and odd ones none, and just the first lists a file. So insight(4, 3, 3) ends with Category
    // 3, a folder again, without a path.
    for (int index = 0; index < categories; ++index) {
        made.categories.append(ProjectInsight::Category{
            u"Category %1"_s.arg(index), symbols.at(index % 3), 10 + index,
            index % 2 == 0 ? std::optional(u"/home/me/code/atlas/part%1"_s.arg(index)) : std::nullopt,
            index == 0 ? QStringList{u"/home/me/code/atlas/Sources/App/Main.swift"_s} : QStringList{}});
    }
    // Plans go back a day each, plan 0 being dated 9 June. The "document" kind first turns up at
    // plan 2, so fewer than three plans are all "ai".
    for (int index = 0; index < plans; ++index) {
        made.plans.append(ProjectInsight::Plan{
            u"Plan %1"_s.arg(index), index == 0 ? u"Split the parser"_s : QString(),
            index % 2 == 0 ? std::optional(u"/home/me/code/atlas/PLAN%1.md"_s.arg(index)) : std::nullopt, index < 2,
            instant().addDays(-(index + 1)), index == 2 ? u"document"_s : u"ai"_s});
    }
    for (int index = 0; index < entries; ++index) {
        made.log.append(ProjectInsight::Entry{u"e%1"_s.arg(index), u"Entry %1"_s.arg(index), u"Dana"_s,
                                              instant().addSecs(-3600 * (index + 1)),
                                              index % 2 == 0 ? u"job"_s : u"commit"_s});
    }
    return made;
}

ProjectDetail full(const QString& folder) {
    ProjectDetail detail(
        u"atlas"_s, u"Atlas"_s, folder, std::nullopt, u"main"_s, u"github.com"_s, 3,
        {FileItem{folder + u"/Sources"_s, u"Sources"_s, true, {}},
         FileItem{folder + u"/README.md"_s, u"README.md"_s, false, {}}},
        {ShellWorker{u"w1"_s, ProviderKind::claude, u"Refactor the parser"_s, u"Dana"_s, u"Reading files"_s, true},
         ShellWorker{u"w2"_s, ProviderKind::codex, u"Write tests"_s, u"Lee"_s, u"Waiting"_s, false}},
        {ProjectDetail::Connection{u"GitHub"_s, u"dana-k · repo access"_s, true},
         ProjectDetail::Connection{u"Linear"_s, u"token expired"_s, false}});
    detail.role = u"owner"_s;
    detail.canInvite = true;
    detail.members = QList<AccountProjectMember>{AccountProjectMember{u"u1"_s, u"Dana"_s, u"owner"_s},
                                                 AccountProjectMember{u"u2"_s, QString(), u"viewer"_s}};
    ProjectSharing sharing(u"ask"_s, u"allow"_s, u"allow"_s, 20, 3);
    sharing.keys = {ProjectKeyItem{u"openai"_s, u"OpenAI key"_s, u"out"_s, u"Dana"_s, std::nullopt, std::nullopt}};
    sharing.files = {SharedFileItem{u"f1"_s, u"in"_s, u"Lee"_s, u"brief.pdf"_s, 1'250'000, u"/tmp/brief.pdf"_s,
                                    std::nullopt, instant()}};
    detail.sharing = sharing;
    detail.notes = ProjectNotes{
        folder + u"/.notes"_s,
        {ProjectNotes::Note{u"build"_s, u"How to build"_s, u"how-to"_s, u"make, then run"_s, instant().addDays(-2)}}};
    return detail;
}

ProjectDetail customCase() {
    ProjectDetail detail = full();
    detail.insight = insight(4, 3, 3);
    // The result is dereferenced at once, so the JSON must stay one that decodes. Its last two
    // blocks are the sections the render test looks for inside the canvas.
    detail.customPage = *CanvasView::decode(
        R"({"id":"page","title":"Atlas at a glance","blocks":[{"kind":"text","text":"Where the launch stands."},)"
        R"({"kind":"project_files"},{"kind":"project_now"}]})");
    return detail;
}

ProjectDetail standardCase(const QString& folder) {
    ProjectDetail detail = full(folder);
    detail.insight = insight(4, 3, 3);
    return detail;
}

ProjectDetail readingCase() {
    ProjectDetail detail = full();
    detail.loadingFiles = true;
    return detail;
}

ProjectDetail reducedCase() {
    ProjectDetail detail = full();
    // Without a folder and an insight the page falls back to the reduced body. Members, notes and
    // sharing stay, and a "member" may still link a folder.
    detail.localPath.reset();
    detail.branch.reset();
    detail.remoteHost.reset();
    detail.changedFiles.reset();
    detail.files.clear();
    detail.role = u"member"_s;
    return detail;
}

}  // namespace projectpagefixtures
