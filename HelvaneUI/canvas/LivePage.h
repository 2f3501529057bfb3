#pragma once

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/canvas/PreviewCoordinator.h"
#include "HelvaneUI/canvas/PreviewStatus.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace platform {
class PreviewView;
}

// The live page of a page preview block, filling this item: the web view
// on its device's store, made once the item is in a window, with the
// coordinator that runs it. A new reload token or a changed payload starts
// a new run; the first one starts as soon as the view is made. When the
// item goes, loading stops and the page's messages are no longer heard.
class LivePage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CanvasBlockValue block READ block WRITE setBlock NOTIFY blockChanged)
    Q_PROPERTY(int reloadToken READ reloadToken WRITE setReloadToken NOTIFY reloadTokenChanged)
    Q_PROPERTY(PreviewStatus* status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(PreviewCoordinator* coordinator READ coordinator NOTIFY coordinatorChanged)

public:
    explicit LivePage(QQuickItem* parent = nullptr);
    ~LivePage() override;

    CanvasBlockValue block() const { return block_; }
    void setBlock(const CanvasBlockValue& block);
    int reloadToken() const { return reloadToken_; }
    void setReloadToken(int token);
    PreviewStatus* status() const { return status_; }
    void setStatus(PreviewStatus* status);
    PreviewCoordinator* coordinator() const { return coordinator_.get(); }

    // The web view, once made; for tests.
    platform::PreviewView* web() const { return web_.get(); }

signals:
    void blockChanged();
    void reloadTokenChanged();
    void statusChanged();
    void coordinatorChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void makeView();
    void update();

    CanvasBlockValue block_;
    int reloadToken_ = 0;
    QPointer<PreviewStatus> status_;
    std::unique_ptr<PreviewCoordinator> coordinator_;
    std::unique_ptr<platform::PreviewView> web_;
};
