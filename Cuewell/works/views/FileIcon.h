#pragma once

#include <QDateTime>
#include <QIcon>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace platform {
class WatchedFiles;
}

// The icon of a file as the desktop shows it: its type from the MIME
// database (by content and name), drawn from the icon theme, with the
// type's generic icon when the theme has no specific one. The type and the
// icon are looked up when the path is set, and again when the file changes
// on the disk: the file is watched while the icon shows it, so one
// rewritten in place, saved over or made anew is drawn by what it holds
// now, and a list that reads the disk again tells its new modification
// (`modified`). Painting only draws.
class FileIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    // The file's last modification.
    Q_PROPERTY(QDateTime modified READ modified WRITE setModified NOTIFY modifiedChanged)

public:
    explicit FileIcon(QQuickItem* parent = nullptr);
    ~FileIcon() override;

    const QString& path() const { return path_; }
    void setPath(const QString& path);
    const QDateTime& modified() const { return modified_; }
    void setModified(const QDateTime& modified);

    // The theme icon names tried for a file, most specific first.
    static QStringList iconNames(const QString& path);
    // The icon of that name from the desktop's icon theme, or from the
    // system's default theme when the desktop names none; null when
    // neither has it.
    static QIcon themed(const QString& name);
    // The first of the names the theme has; null when it has none.
    static QIcon of(const QString& path);
    // The icon looked up for the path; null before a path is set.
    const QIcon& icon() const { return icon_; }

    void paint(QPainter* painter) override;

protected:
    void componentComplete() override;

signals:
    void pathChanged();
    void modifiedChanged();

private:
    void lookUp();

    QPointer<platform::WatchedFiles> watch_;
    QString path_;
    QDateTime modified_;
    QIcon icon_;
};
