#pragma once

#include "Platform/web/PageBridge.h"

#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace platform {
class Defaults;
class SandboxView;
}  // namespace platform

// The live side of `SandboxedWeb`: the locked-down web view of one page,
// filling this item. It loads the page document for `html` when the text
// changes (an unchanged fragment never reloads, so the page keeps its
// state), gives a page that carries the diagram marker the Mermaid library
// before its own script (and every later page of this view), and answers
// the page's three channels: its height (`sized`), a text for the host
// (`sent`, at most 2,000 characters) and the widget store of its scope.
// With HELVANE_MOTION_PROBE set, 3 s after each load the page's text goes
// to standard error.
class SandboxCoordinator : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString html READ html WRITE setHtml NOTIFY htmlChanged)
    // The store's scope; undefined takes the nearest WidgetScope's, and an
    // empty scope turns the store off.
    Q_PROPERTY(QVariant storeScope READ storeScope WRITE setStoreScope NOTIFY storeScopeChanged)
    Q_PROPERTY(bool hasMermaid READ hasMermaid NOTIFY hasMermaidChanged)

public:
    static constexpr qsizetype mostSentCharacters = 2000;
    static constexpr std::chrono::milliseconds probeDelay{3000};

    explicit SandboxCoordinator(QQuickItem* parent = nullptr);
    ~SandboxCoordinator() override;

    QString html() const { return html_; }
    void setHtml(const QString& html);
    QVariant storeScope() const { return storeScope_; }
    void setStoreScope(const QVariant& scope);
    bool hasMermaid() const { return hasMermaid_; }

    // The scope the store answers under, none when it is off.
    std::optional<QString> scope() const;
    // The diagram library, read once per process; none when missing.
    static const std::optional<QString>& mermaid();
    // The store's answer to a request, and what it changes: a read gives
    // the stored text or null; a set stores what fits and gives null.
    // None when the request is dropped unanswered (no scope, a key too long).
    static std::optional<std::optional<QString>> answer(platform::Defaults& defaults,
                                                        const std::optional<QString>& scope,
                                                        const platform::PageBridge::StoreRequest& request);

    // The web view, once made; for tests and the host's measurements.
    platform::SandboxView* web() const { return web_.get(); }

signals:
    void htmlChanged();
    void storeScopeChanged();
    void hasMermaidChanged();
    // The page's reported height, in points.
    void sized(double height);
    // A text the page hands to the host.
    void sent(const QString& text);
    // The page document was loaded into the view.
    void pageLoaded();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void makeView();
    void load();
    void probeReport();
    void storeAsked(const platform::PageBridge::StoreRequest& request);

    QString html_;
    QVariant storeScope_;
    std::optional<QString> loadedHTML_;
    bool hasMermaid_ = false;
    std::unique_ptr<platform::SandboxView> web_;
};
