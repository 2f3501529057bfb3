/*
 * Sorts the files of a project folder into display groups by path and name, and guesses what kind
 * of project it is. scan walks the tree level by level within an entry limit, asks anatomyGroupOf
 * for each file's group, and gathers counts, recent files and plan titles. kind judges by marker
 * files at the top level, and its overload refines that answer with the groups of a scan. Group
 * names are shared text: the table, the sorting and the media count in kind all rely on the same
 * spelling.
 */
#include "HelvaneKit/project/ProjectAnatomy.h"

#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneKit/text/SpacesAndTabs.h"
#include "HelvaneKit/text/StrictUtf8.h"
#include "Platform/files/CanonicalPath.h"
#include "Platform/files/DirectoryHandle.h"
#include "Platform/files/FolderEntries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

using GroupLabel = ProjectAnatomy::GroupLabel;

// The groups in their display order.
const std::array<GroupLabel, 15>& anatomyGroupTable() {
    static const std::array<GroupLabel, 15> table{{
        {u"Pages & screens"_s, u"macwindow"_s},
        {u"Components"_s, u"square.on.square"_s},
        {u"API & server"_s, u"server.rack"_s},
        {u"Scripts & pipeline"_s, u"terminal"_s},
        {u"Prompts"_s, u"text.bubble"_s},
        {u"Code"_s, u"chevron.left.forwardslash.chevron.right"_s},
        {u"Styles"_s, u"paintbrush"_s},
        {u"Videos & renders"_s, u"film"_s},
        {u"Images & assets"_s, u"photo.on.rectangle"_s},
        {u"Audio"_s, u"waveform"_s},
        {u"Plans & docs"_s, u"list.bullet.rectangle"_s},
        {u"Docs"_s, u"doc.text"_s},
        {u"Data"_s, u"tablecells"_s},
        {u"Tests"_s, u"checkmark.shield"_s},
        {u"Config"_s, u"gearshape"_s},
    }};
    return table;
}

// Each enumerator is the index of its label in anatomyGroupTable, so both lists must keep the same
// order and length. Swapping two entries in just one of them would give files the wrong label
// without any error.
enum AnatomyGroup {
    pagesGroup,
    componentsGroup,
    apiGroup,
    scriptsGroup,
    promptsGroup,
    codeGroup,
    stylesGroup,
    videosGroup,
    imagesGroup,
    audioGroup,
    plansGroup,
    docsGroup,
    dataGroup,
    testsGroup,
    configGroup,
};

// A name outside the table gets 99, past the last index 14, and so sorts to the end.
int anatomyGroupOrder(const QString& name) {
    const auto& table = anatomyGroupTable();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return 99;
}

// Folders that scan does not enter. The names must be in lower case, since a folder's name is
// folded before the lookup: Pods is found as pods.
const QSet<QString>& skippedFolderNames() {
    static const QSet<QString> names{
        u"node_modules"_s, u".git"_s,        u"build"_s,   u"dist"_s,          u"out"_s,    u"target"_s,
        u"pods"_s,         u"deriveddata"_s, u"vendor"_s,  u"venv"_s,          u".venv"_s,  u"__pycache__"_s,
        u"coverage"_s,     u".next"_s,       u".nuxt"_s,   u".turbo"_s,        u".cache"_s, u"tmp"_s,
        u"temp"_s,         u"logs"_s,        u"secrets"_s, u"site-packages"_s,
    };
    return names;
}

// Lower case and without the dot, to match what extensionOf gives for a folded path.
const QSet<QString>& mediaExtensions() {
    static const QSet<QString> extensions{
        u"png"_s, u"jpg"_s,  u"jpeg"_s, u"gif"_s, u"webp"_s, u"heic"_s, u"svg"_s, u"mp4"_s, u"mov"_s,
        u"m4v"_s, u"webm"_s, u"mp3"_s,  u"wav"_s, u"m4a"_s,  u"aiff"_s, u"psd"_s, u"fig"_s, u"blend"_s,
    };
    return extensions;
}

const QSet<QString>& codeExtensions() {
    static const QSet<QString> extensions{
        u"swift"_s, u"go"_s,  u"py"_s, u"js"_s, u"jsx"_s, u"ts"_s, u"tsx"_s,  u"rs"_s,  u"java"_s, u"kt"_s,     u"c"_s,
        u"h"_s,     u"cpp"_s, u"m"_s,  u"rb"_s, u"php"_s, u"cs"_s, u"dart"_s, u"lua"_s, u"vue"_s,  u"svelte"_s,
    };
    return extensions;
}

bool isOneOf(const QString& value, std::initializer_list<QStringView> choices) {
    return std::any_of(choices.begin(), choices.end(), [&](QStringView choice) { return value == choice; });
}

bool includesAny(const QSet<QString>& folders, std::initializer_list<QStringView> names) {
    return std::any_of(names.begin(), names.end(), [&](QStringView name) { return folders.contains(name.toString()); });
}

// Matches a part anywhere in the name, whereas isOneOf needs the whole value to be equal.
bool containsAny(const QString& name, std::initializer_list<QStringView> parts) {
    return std::any_of(parts.begin(), parts.end(), [&](QStringView part) { return name.contains(part); });
}

// The text after the last dot of a name, empty when it has none.
QString extensionOf(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

// The rules run from top to bottom and the first match wins, so their order is part of the result.
// They compare the lower-cased name, its extension and the set of folders above the file, at
// whatever depth those stand. With pages/api/users.ts the api rule is reached before the pages
// rule, so the file belongs to API & server.
std::optional<AnatomyGroup> anatomyGroupOf(QStringView relativePath) {
    const QString path = Folding::lower(relativePath);
    const QStringList pieces = path.split(u'/', Qt::SkipEmptyParts);
    const QString name = pieces.isEmpty() ? path : pieces.last();
    QSet<QString> folders;
    // Stops before the last piece, which is the file itself: src/docs yields the folder src alone.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        folders.insert(pieces[i]);
    }
    const QString extension = extensionOf(name);
    const bool code = codeExtensions().contains(extension);

    // Comes first so that hidden files get no group even inside a data or docs folder. Names such
    // as .env.local go on to the later rules.
    if (name.startsWith(u'.') && !name.startsWith(u".env")) {
        return std::nullopt;
    }
    // Placed before the tests rule: tests/fixtures/users.json is Data, while
    // tests/fixtures/load.py falls through to Tests.
    if (includesAny(folders, {u"datasets", u"dataset", u"data", u"fixtures", u"seed"}) &&
        isOneOf(extension, {u"txt", u"json", u"jsonl", u"csv", u"tsv", u"parquet", u"yaml", u"yml"})) {
        return dataGroup;
    }
    if (mediaExtensions().contains(extension)) {
        // An output folder outweighs the file type: renders/cover.png goes with the videos,
        // assets/cover.png with the images.
        if (includesAny(folders, {u"renders", u"render", u"exports", u"output", u"outputs"}) ||
            isOneOf(extension, {u"mp4", u"mov", u"m4v", u"webm"})) {
            return videosGroup;
        }
        if (isOneOf(extension, {u"mp3", u"wav", u"m4a", u"aiff"})) {
            return audioGroup;
        }
        return imagesGroup;
    }
    // Placed before the docs and code rules, so tests/readme.md and src/login.test.ts both land in
    // Tests.
    if (includesAny(folders, {u"test", u"tests", u"__tests__", u"spec", u"e2e"}) ||
        containsAny(name, {u".test.", u".spec.", u"_test."})) {
        return testsGroup;
    }
    if (isOneOf(extension, {u"md", u"mdx", u"txt", u"pdf"}) || includesAny(folders, {u"docs", u"notes"})) {
        // A plan is known by its name or its folder: q3-roadmap.md and docs/adr/0001.md are plans,
        // docs/setup.md is plain Docs.
        const bool plan = containsAny(name, {u"plan", u"roadmap", u"todo", u"spec", u"brief", u"scenario", u"senaryo",
                                             u"notes", u"prd", u"design", u"adr"}) ||
                          includesAny(folders, {u"plans", u"specs", u"adr"});
        return plan ? plansGroup : docsGroup;
    }
    if (includesAny(folders, {u"prompts", u"prompt"}) || name.contains(u"prompt")) {
        return promptsGroup;
    }
    if (isOneOf(extension, {u"css", u"scss", u"sass", u"less"}) || name.startsWith(u"tailwind")) {
        return stylesGroup;
    }
    // An api folder takes any file that got this far; the folders of the next rule take code files
    // alone.
    if (folders.contains(u"api"_s)) {
        return apiGroup;
    }
    if (code && includesAny(folders, {u"server", u"backend", u"functions", u"lambda", u"handlers", u"routes"})) {
        return apiGroup;
    }
    // Under app just these file names are pages: app/dashboard/page.tsx is one,
    // app/dashboard/chart.tsx ends up in Code. Under pages the next rule accepts any code file.
    if (includesAny(folders, {u"app", u"pages"}) &&
        isOneOf(name, {u"page.tsx", u"page.jsx", u"page.ts", u"page.js", u"layout.tsx", u"layout.jsx"})) {
        return pagesGroup;
    }
    if (code && folders.contains(u"pages"_s)) {
        return pagesGroup;
    }
    if (code && includesAny(folders, {u"components", u"ui", u"views", u"widgets"})) {
        return componentsGroup;
    }
    if ((code || extension == u"sh") && includesAny(folders, {u"scripts", u"bin", u"tools", u"pipeline"})) {
        return scriptsGroup;
    }
    if (isOneOf(extension, {u"json", u"yml", u"yaml", u"toml", u"ini", u"lock", u"plist", u"xcconfig", u"gradle"}) ||
        name.startsWith(u".env") ||
        isOneOf(name, {u"dockerfile", u"makefile", u"package.json", u"tsconfig.json", u"go.mod", u"package.swift"})) {
        // Depth decides for json: web/tsconfig.json has two pieces and is Config,
        // src/locales/en.json has three and is Data. The same file as en.yaml would stay Config.
        if (pieces.size() <= 2 ||
            includesAny(folders, {u"config", u"configs", u".github", u"settings", u"deploy", u"infra"}) ||
            name.startsWith(u".env")) {
            return configGroup;
        }
        return extension == u"json" ? dataGroup : configGroup;
    }
    if (isOneOf(extension, {u"csv", u"sql", u"parquet", u"db", u"sqlite"})) {
        return dataGroup;
    }
    if (code || extension == u"sh") {
        return codeGroup;
    }
    return std::nullopt;
}

// The bytes at the start of a file, or nothing when it cannot be read.
std::optional<QByteArray> leadingBytes(const QString& path, qint64 most) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.read(most);
    // A failed read and an empty file both give an empty array; the error state tells them apart.
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

// How many bytes at the end of a cut read begin a UTF-8 sequence that the
// cut left incomplete (at most three).
qsizetype incompleteTail(const QByteArray& bytes) {
    for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        // Continuation bytes have the form 10xxxxxx, and the loop steps back over them to the lead
        // byte. For a tail of E2 82 it reaches E2 at back 2; that byte announces three, so 2 is
        // returned. With E2 82 AC the sequence is complete and the result is 0.
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

bool isHorizontalSpace(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

// The title of a plan document: its first heading among its first 30
// non-empty lines, without the marks, at most 80 characters.
std::optional<QString> planTitle(const QString& path) {
    std::optional<QByteArray> bytes = leadingBytes(path, ProjectAnatomy::titleBytes);
    if (!bytes) {
        return std::nullopt;
    }
    // A read that filled the limit may have cut a character in two. Its partial bytes are dropped
    // so that they do not make the text invalid UTF-8.
    if (bytes->size() == ProjectAnatomy::titleBytes) {
        bytes->chop(incompleteTail(*bytes));
    }
    const std::optional<QString> text = strictUtf8(*bytes);
    if (!text) {
        return std::nullopt;
    }
    constexpr qsizetype linesLooked = 30;
    constexpr qsizetype titleCharacters = 80;
    const QStringList lines = text->split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < std::min(lines.size(), linesLooked); ++i) {
        QStringView line = lines[i];
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        line = trimmedWhere(line, isHorizontalSpace);
        if (!line.startsWith(u'#')) {
            continue;
        }
        qsizetype start = 0;
        // "## Release plan" gives "Release plan". No space is required after the marks for the
        // line to count as a heading.
        while (start < line.size() && (line[start] == u'#' || line[start] == u' ')) {
            ++start;
        }
        return Graphemes::left(line.sliced(start), titleCharacters);
    }
    return std::nullopt;
}

QString joinedPath(const QString& prefix, const QString& name) {
    return prefix.isEmpty() ? name : prefix + u'/' + name;
}

// The name without its extension.
QString baseName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

bool isNewer(const ProjectAnatomy::RecentFile& a, const ProjectAnatomy::RecentFile& b) {
    return a.date > b.date;
}

// The names of a folder's top level, or nothing when it cannot be listed.
std::optional<QStringList> topLevelNames(const QString& folder) {
    auto handle = platform::DirectoryHandle::open(folder);
    if (!handle) {
        return std::nullopt;
    }
    QStringList names;
    const bool listed = platform::visitFolderEntries(*handle, [&](const platform::FolderEntry& entry) {
        names.append(entry.name);
        return true;
    });
    return listed ? std::optional(names) : std::nullopt;
}

// The folder's real path to open, or the path itself when it has none.
QString openablePath(const QUrl& folder) {
    const QString path = QDir::cleanPath(folder.toLocalFile());
    return platform::canonicalPath(path).value_or(path);
}

// Looks for words in the raw text of package.json without parsing it. No result lets kind go on to
// the other markers, whereas a readable file with none of the words still answers, as a JavaScript
// project.
std::optional<QString> packageKind(const QString& folder) {
    QFile file(QDir(folder).filePath(u"package.json"_s));
    if (!file.open(QIODevice::ReadOnly) || file.size() > ProjectAnatomy::largestPackageFile) {
        return std::nullopt;
    }
    // Asks for one byte past the limit and checks again, since the file can grow after the first
    // size check.
    const QByteArray bytes = file.read(ProjectAnatomy::largestPackageFile + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > ProjectAnatomy::largestPackageFile) {
        return std::nullopt;
    }
    const std::optional<QString> text = strictUtf8(bytes);
    if (!text) {
        return std::nullopt;
    }
    const auto mentions = [&](std::initializer_list<QStringView> words) {
        // The added quotes demand a whole JSON string: "next" is found, "next-auth" is not.
        return std::any_of(words.begin(), words.end(),
                           [&](QStringView word) { return text->contains(u'"' + word.toString() + u'"'); });
    };
    // Next.js and React Native projects usually name react as well, so both are tried before the
    // react rule.
    if (mentions({u"next"})) {
        return u"Web app · Next.js"_s;
    }
    if (mentions({u"react-native", u"expo"})) {
        return u"Mobile app · React Native"_s;
    }
    if (mentions({u"vite", u"react"})) {
        return u"Web app · React"_s;
    }
    if (mentions({u"vue", u"nuxt"})) {
        return u"Web app · Vue"_s;
    }
    if (mentions({u"express", u"fastify"})) {
        return u"Node service"_s;
    }
    return u"JavaScript project"_s;
}

}  // namespace

std::optional<QString> ProjectAnatomy::Group::mainFolder() const {
    // max_element returns the first of equal maxima, so a tie goes to the folder that comes first
    // in the map.
    const auto most = std::max_element(folders.begin(), folders.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    if (most == folders.end()) {
        return std::nullopt;
    }
    return most->first;
}

std::optional<ProjectAnatomy::GroupLabel> ProjectAnatomy::group(QStringView relativePath) {
    const std::optional<AnatomyGroup> found = anatomyGroupOf(relativePath);
    if (!found) {
        return std::nullopt;
    }
    return anatomyGroupTable()[static_cast<size_t>(*found)];
}

// Walks breadth first, with one list of folders per depth, so a small maxEntries is spent on the
// upper levels before the deeper ones. Links, folders and files without a group count against the
// limit too: with 100, the 101st entry ends the walk and what was gathered until then is returned.
// The total covers just the files that got a group.
ProjectAnatomy::Scan ProjectAnatomy::scan(const QUrl& folder, int maxEntries) {
    constexpr int deepestLevel = 5;
    constexpr qsizetype recentKept = 12;
    constexpr qsizetype recentCompacted = 6;
    constexpr qsizetype plansKept = 8;

    struct QueuedFolder {
        QString path;
        QString prefix;
    };
    // The root is kept in two forms: folders are opened through openablePath, while the paths in
    // the result begin with the folder as it was given.
    const QString root = QDir::cleanPath(folder.toLocalFile());
    std::map<QString, Group> groups;
    QList<PlanDoc> plans;
    qint64 entries = 0;
    int files = 0;
    bool stopped = false;
    QList<QueuedFolder> level{{openablePath(folder), QString()}};

    for (int depth = 0; depth <= deepestLevel && !level.isEmpty() && !stopped; ++depth) {
        QList<QueuedFolder> next;
        for (const QueuedFolder& queued : level) {
            if (stopped || entries >= maxEntries) {
                break;
            }
            auto handle = platform::DirectoryHandle::open(queued.path);
            // A folder that cannot be opened is passed over and the walk goes on with the rest.
            if (!handle) {
                continue;
            }
            platform::visitFolderEntries(*handle, [&](const platform::FolderEntry& entry) {
                if (++entries > maxEntries) {
                    stopped = true;
                    return false;
                }
                // Links are neither followed nor counted as files, so a link to a parent folder
                // cannot send the walk in circles.
                if (entry.type == platform::FolderEntry::Type::symbolicLink) {
                    return true;
                }
                const QString relative = joinedPath(queued.prefix, entry.name);
                if (entry.type == platform::FolderEntry::Type::directory) {
                    const bool hidden = entry.name.startsWith(u'.') && entry.name != u".github";
                    // Folders met at depth 5 are not queued: a/b/c/d/e/x.py is still seen,
                    // a/b/c/d/e/f/x.py is not.
                    if (!hidden && !skippedFolderNames().contains(Folding::lower(entry.name)) && depth < deepestLevel) {
                        next.append({queued.path + u'/' + entry.name, relative});
                    }
                    return true;
                }
                const std::optional<AnatomyGroup> found = anatomyGroupOf(relative);
                if (!found) {
                    return true;
                }
                ++files;
                const GroupLabel& label = anatomyGroupTable()[static_cast<size_t>(*found)];
                const QDateTime date = entry.modified.value_or(platform::earliestTime());
                const QString absolute = root + u'/' + relative;
                Group& group = groups.try_emplace(label.name, Group{label.name, label.symbol, 0, {}, {}}).first->second;
                ++group.count;
                // Keyed by the folder that holds the file directly: src/ui/a.vue counts for
                // src/ui, not for src. Files at the root count under a dot.
                ++group.folders[queued.prefix.isEmpty() ? u"."_s : queued.prefix];
                // Holds the list to 12 between files: the 13th triggers a sort that keeps the
                // newest six. A dropped file has six at least as new ahead of it, so the first six
                // of the final list are right for the whole group, while the places after them can
                // have gaps.
                const bool compact = group.recent.size() >= recentKept;
                group.recent.append({absolute, date});
                if (compact) {
                    std::stable_sort(group.recent.begin(), group.recent.end(), isNewer);
                    group.recent.resize(recentCompacted);
                }
                // A pdf plan counts in its group but is not listed here. Where planTitle finds no
                // heading, the file name without its extension serves as the title.
                if (*found == plansGroup && isOneOf(Folding::lower(extensionOf(entry.name)), {u"md", u"mdx", u"txt"})) {
                    const QString path = queued.path + u'/' + entry.name;
                    plans.append({absolute, planTitle(path).value_or(baseName(entry.name)), date});
                }
                return true;
            });
        }
        level = std::move(next);
    }

    Scan result;
    result.total = files;
    for (auto& [name, group] : groups) {
        std::stable_sort(group.recent.begin(), group.recent.end(), isNewer);
        result.groups.append(std::move(group));
    }
    // The map hands the groups over sorted by name, so the table's display order is restored here.
    std::stable_sort(result.groups.begin(), result.groups.end(), [](const Group& a, const Group& b) {
        const int orderA = anatomyGroupOrder(a.name);
        const int orderB = anatomyGroupOrder(b.name);
        return orderA != orderB ? orderA < orderB : a.count > b.count;
    });
    // Cut down to eight after the walk is over, since a newer plan can turn up in the last folder
    // visited.
    std::stable_sort(plans.begin(), plans.end(), [](const PlanDoc& a, const PlanDoc& b) { return a.date > b.date; });
    if (plans.size() > plansKept) {
        plans.resize(plansKept);
    }
    result.plans = std::move(plans);
    return result;
}

// The first marker that gives an answer decides, so the order of the checks matters: a folder with
// a readable package.json and a go.mod is named after package.json.
QString ProjectAnatomy::kind(const QUrl& folder) {
    const QString path = openablePath(folder);
    if (std::optional<QString> fromPackage = packageKind(path)) {
        return *fromPackage;
    }
    const QDir dir(path);
    const auto exists = [&](const QString& name) { return QFileInfo::exists(dir.filePath(name)); };
    if (exists(u"Package.swift"_s)) {
        return u"Apple app · Swift"_s;
    }
    const std::optional<QStringList> top = topLevelNames(path);
    // The part before .xcodeproj varies by project, so the names have to be listed; a check for
    // one fixed path would not do.
    if (top &&
        std::any_of(top->begin(), top->end(), [](const QString& name) { return name.endsWith(u".xcodeproj"); })) {
        return u"Apple app · Swift"_s;
    }
    if (exists(u"go.mod"_s)) {
        return u"Go service"_s;
    }
    if (exists(u"Cargo.toml"_s)) {
        return u"Rust"_s;
    }
    if (exists(u"manage.py"_s)) {
        return u"Web app · Django"_s;
    }
    if (exists(u"pyproject.toml"_s) || exists(u"requirements.txt"_s) || exists(u"setup.py"_s)) {
        // Compared in lower case, so Assets counts too. When the top level could not be listed the
        // answer is plain Python.
        const bool content =
            top && std::any_of(top->begin(), top->end(), [](const QString& name) {
                return isOneOf(Folding::lower(name), {u"assets", u"renders", u"prompts", u"footage", u"work"});
            });
        return content ? u"Video / content · Python pipeline"_s : u"Python"_s;
    }
    return u"Folder"_s;
}

QString ProjectAnatomy::kind(const QUrl& folder, const QList<Group>& groups) {
    const QString base = kind(folder);
    int total = 0;
    int media = 0;
    for (const Group& group : groups) {
        total += group.count;
        if (isOneOf(group.name, {u"Videos & renders", u"Images & assets", u"Audio"})) {
            media += group.count;
        }
    }
    // max keeps an empty project from dividing by zero. The share must exceed 0.3, so 3 media
    // files out of 10 are not enough and 4 are.
    const bool mostlyMedia = static_cast<double>(media) / std::max(total, 1) > 0.3;
    // These strings must match what the other kind returns. Just the two broadest answers are
    // refined; a Go service stays one however much media it holds.
    if (base == u"Python" && mostlyMedia) {
        return u"Video / content · Python pipeline"_s;
    }
    if (base == u"Folder" && mostlyMedia) {
        return u"Video / content"_s;
    }
    return base;
}
