/*
 * Keeps the block's form and tree in step with its inputs. Setters for the folder, context, still
 * picture and visibility end in `reload`, which numbers the request, and `load` checks that number
 * after each wait. All results pass through `publish`, which rebuilds the tree and signals the
 * change.
 */
#include "RepositoryTreeModel.h"

#include "HelvaneUI/canvas/RepositoryTree.h"

#include <QPointer>

RepositoryTreeModel::RepositoryTreeModel(QObject* parent) : QObject(parent) {}

void RepositoryTreeModel::setFolder(const QString& folder) {
    if (folder_ == folder) {
        return;
    }
    folder_ = folder;
    emit folderChanged();
    reload();
}

void RepositoryTreeModel::setHighlight(const QVariant& highlight) {
    // An invalid or null value means no highlight, which is kept distinct from an empty text.
    const std::optional<QString> text =
        highlight.isValid() && !highlight.isNull() ? std::optional(highlight.toString()) : std::nullopt;
    if (highlight_ == text) {
        return;
    }
    highlight_ = text;
    emit highlightChanged();
    // The highlight affects just how rows are drawn, so the graph at hand is redrawn without
    // reading the repository again.
    publish();
}

void RepositoryTreeModel::setContext(const CanvasContext& context) {
    if (context_ == context) {
        return;
    }
    context_ = context;
    emit contextChanged();
    reload();
}

void RepositoryTreeModel::setStaticRender(bool staticRender) {
    if (staticRender_ == staticRender) {
        return;
    }
    staticRender_ = staticRender;
    emit staticRenderChanged();
    reload();
}

void RepositoryTreeModel::setShown(bool shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    emit shownChanged();
    reload();
}

bool RepositoryTreeModel::drawsPreloaded() const {
    return staticRender_ && context_.provider().preloaded.has_value();
}

RepositoryTreeModel::Form RepositoryTreeModel::form() const {
    if (drawsPreloaded()) {
        return Form::Tree;
    }
    // Tested before `graph_`, which may still hold the previous folder's graph while a new one is
    // read.
    if (loading_) {
        return Form::Reading;
    }
    return graph_ ? Form::Tree : Form::Empty;
}

std::optional<RepoGraph> RepositoryTreeModel::graph() const {
    return drawsPreloaded() ? context_.provider().preloaded : graph_;
}

QString RepositoryTreeModel::readingText() const {
    return RepositoryTree::readingText(folder_);
}

QString RepositoryTreeModel::emptyText() const {
    return RepositoryTree::emptyText(folder_);
}

void RepositoryTreeModel::componentComplete() {
    complete_ = true;
    reload();
}

void RepositoryTreeModel::reload() {
    if (!complete_) {
        return;
    }
    // Taken before the early returns, so hiding the block also outdates a load still under way.
    const quint64 ask = loads_.ask();
    if (staticRender_ || !shown_) {
        publish();
        return;
    }
    loading_ = true;
    if (!context_.provider().repository) {
        loading_ = false;
        graph_.reset();
        publish();
        return;
    }
    publish();
    loads_.afterSettling(this, ask, [this, ask] { load(ask, folder_, context_); });
}

// Folder and context are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first wait.
QCoro::Task<> RepositoryTreeModel::load(quint64 generation, QString folder, CanvasContext context) {
    const QPointer<RepositoryTreeModel> self(this);
    const platform::Result<QString> confined = co_await confineOffThread(context, folder);
    // The model may be destroyed during the wait, so `self` is tested before the member `loads_`
    // is touched.
    if (!self || !loads_.current(generation)) {
        co_return;
    }
    std::optional<RepoGraph> graph;
    if (confined.ok()) {
        const CanvasProvider::RepositoryLoader loader = context.provider().repository;
        graph = co_await loader(confined.value());
        if (!self || !loads_.current(generation)) {
            co_return;
        }
    }
    // A refused folder and a loader without a result both arrive here as an empty graph, which
    // `form` turns into `Empty`.
    graph_ = std::move(graph);
    loading_ = false;
    publish();
}

void RepositoryTreeModel::publish() {
    const std::optional<RepoGraph> drawn = graph();
    tree_ = drawn ? RepositoryTree::of(*drawn, highlight_) : QVariantMap();
    emit formChanged();
}
