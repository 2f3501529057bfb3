#pragma once

#include "HelvaneUI/shell/ProjectIconRef.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

// One project picture's look: the project's own picture when its file gives
// one (read through the process's `ProjectImageCache`, redrawn when the
// decode lands), else its initials in the tint of its identity; the pencil
// badge, the sizes and the texts. `icon` is a project's picture reference
// as hosts keep it: a map of "path", "fill" and "darkInk", or nothing.
class ProjectAvatarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString projectId READ projectId WRITE setProjectId NOTIFY lookChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY lookChanged)
    Q_PROPERTY(QVariant icon READ icon WRITE setIcon NOTIFY lookChanged)
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY lookChanged)
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY lookChanged)
    Q_PROPERTY(bool hover READ hover WRITE setHover NOTIFY lookChanged)
    Q_PROPERTY(bool showEdit READ showEdit WRITE setShowEdit NOTIFY lookChanged)

    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY lookChanged)
    Q_PROPERTY(QVariant picture READ pictureValue NOTIFY lookChanged)
    Q_PROPERTY(bool pictureFills READ pictureFills NOTIFY lookChanged)
    Q_PROPERTY(double pictureInset READ pictureInset NOTIFY lookChanged)
    Q_PROPERTY(QColor faceFill READ faceFill NOTIFY lookChanged)
    Q_PROPERTY(QColor faceBorder READ faceBorder NOTIFY lookChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius NOTIFY lookChanged)
    Q_PROPERTY(QString initials READ initials NOTIFY lookChanged)
    Q_PROPERTY(QFont initialsFont READ initialsFont NOTIFY lookChanged)
    Q_PROPERTY(QColor tint READ tint NOTIFY lookChanged)
    Q_PROPERTY(bool badgeShown READ badgeShown NOTIFY lookChanged)
    Q_PROPERTY(double badgeSide READ badgeSide NOTIFY lookChanged)
    Q_PROPERTY(double badgeSymbolSize READ badgeSymbolSize NOTIFY lookChanged)
    Q_PROPERTY(double badgeOffset READ badgeOffset NOTIFY lookChanged)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY lookChanged)

public:
    explicit ProjectAvatarModel(QObject* parent = nullptr);

    // The seven tint colours, 0xRRGGBB.
    static constexpr quint32 tints[7] = {0x6EA8FE, 0xC4A1FF, 0x4ADE80, 0xFFB340, 0xF472B6, 0x5EEAD4, 0xFF8A65};
    // djb2 over the identity's Unicode scalars, wrapping, read as signed.
    static std::int64_t identityHash(const QString& id);
    // The tint index of a hash: its magnitude modulo 7, taken unsigned, so
    // the minimum value has one too.
    static int tintIndex(std::int64_t hash);
    // A project's stable colour, from its identity alone.
    static QColor tintOf(const QString& id);
    // The initials' point size in a square of `side`: larger for one
    // character than for two.
    static double initialsSize(const QString& name, double side);
    // The pencil badge shows while the avatar can be edited and the pointer
    // is on it or the host asks for it.
    static bool badgeShownFor(bool editable, bool hover, bool showEdit);
    // A picture reference as `icon` takes it, or nothing.
    static QVariant iconValue(const std::optional<ProjectIconRef>& icon);

    QString projectId() const { return projectId_; }
    void setProjectId(const QString& projectId);
    QString name() const { return name_; }
    void setName(const QString& name);
    QVariant icon() const { return icon_; }
    void setIcon(const QVariant& icon);
    double size() const { return size_; }
    void setSize(double size);
    bool editable() const { return editable_; }
    void setEditable(bool editable);
    bool hover() const { return hover_; }
    void setHover(bool hover);
    bool showEdit() const { return showEdit_; }
    void setShowEdit(bool showEdit);

    bool hasPicture() const { return picture_.has_value(); }
    QVariant pictureValue() const { return picture_ ? QVariant(*picture_) : QVariant(); }
    bool pictureFills() const { return fill_; }
    double pictureInset() const;
    QColor faceFill() const;
    QColor faceBorder() const;
    double cornerRadius() const { return 0.28 * size_; }
    QString initials() const;
    QFont initialsFont() const;
    QColor tint() const { return tintOf(projectId_); }
    bool badgeShown() const { return badgeShownFor(editable_, hover_, showEdit_); }
    double badgeSide() const;
    double badgeSymbolSize() const;
    double badgeOffset() const { return 0.12 * size_; }
    QString accessibleName() const;

signals:
    void lookChanged();

private:
    void lookUp();
    QColor tintAt(float opacity) const;
    template <typename T>
    void change(T& field, const T& value);

    QString projectId_;
    QString name_;
    QVariant icon_;
    QString path_;
    bool fill_ = false;
    bool darkInk_ = false;
    double size_ = 18;
    bool editable_ = false;
    bool hover_ = false;
    bool showEdit_ = false;
    std::optional<QImage> picture_;
};
