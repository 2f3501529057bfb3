/*
 * Works out how a project's avatar looks from its identity, name, icon and state. The setters feed
 * one signal, lookChanged, on which the derived properties are read again. The picture comes from
 * the shared image cache: setIcon() takes what is there at once, and the landed signal leads to
 * lookUp() when a decode arrives later. Until picture_ is set, the face falls back to the tint and
 * the initials.
 */
#include "HelvaneUI/projects/ProjectAvatarModel.h"

#include "HelvaneKit/project/ProjectIcon.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/projects/ProjectImageCache.h"

#include <QVariantMap>

#include <algorithm>

ProjectAvatarModel::ProjectAvatarModel(QObject* parent) : QObject(parent) {
    connect(&ProjectImageCache::shared(), &ProjectImageCache::landed, this, [this](const QString& path) {
        // The cache serves every avatar, so paths other than this one's are passed over.
        if (path == path_) {
            lookUp();
        }
    });
}

std::int64_t ProjectAvatarModel::identityHash(const QString& id) {
    std::uint64_t h = 5381;
    for (const char32_t scalar : id.toUcs4()) {
        // Unsigned arithmetic makes the wrap well defined. "a" gives 5381 * 33 + 97 = 177670, and
        // an empty identity gives 5381.
        h = h * 33 + scalar;
    }
    return static_cast<std::int64_t>(h);
}

int ProjectAvatarModel::tintIndex(std::int64_t hash) {
    const auto bits = static_cast<std::uint64_t>(hash);
    // Negating as unsigned also covers the minimum value, whose magnitude does not fit the signed
    // type. Hash -8 gives 8 and index 1; 177670 gives index 3.
    const std::uint64_t magnitude = hash < 0 ? std::uint64_t(0) - bits : bits;
    return int(magnitude % std::size(tints));
}

QColor ProjectAvatarModel::tintOf(const QString& id) {
    return hexColor(tints[tintIndex(identityHash(id))], 1);
}

double ProjectAvatarModel::initialsSize(const QString& name, double side) {
    // In a square of 50, one character or none gets 22 and a longer monogram 18.
    return (Graphemes::count(ProjectIcon::monogram(name)) <= 1 ? 0.44 : 0.36) * side;
}

bool ProjectAvatarModel::badgeShownFor(bool editable, bool hover, bool showEdit) {
    return editable && (hover || showEdit);
}

// Emits only on a real change, after the field is stored, so that readers of the signal see the
// new value.
template <typename T>
void ProjectAvatarModel::change(T& field, const T& value) {
    if (field == value) {
        return;
    }
    field = value;
    emit lookChanged();
}

void ProjectAvatarModel::setProjectId(const QString& projectId) {
    change(projectId_, projectId);
}

void ProjectAvatarModel::setName(const QString& name) {
    change(name_, name);
}

void ProjectAvatarModel::setIcon(const QVariant& icon) {
    if (icon_ == icon) {
        return;
    }
    // Does not go through change(), because the path, both flags and the picture must all be
    // updated before the one signal. A value that is not a map leaves the path empty and both
    // flags false.
    icon_ = icon;
    const QVariantMap fields = icon.toMap();
    path_ = fields.value(QStringLiteral("path")).toString();
    fill_ = fields.value(QStringLiteral("fill")).toBool();
    darkInk_ = fields.value(QStringLiteral("darkInk")).toBool();
    picture_ = ProjectImageCache::shared().image(path_);
    emit lookChanged();
}

void ProjectAvatarModel::setSize(double size) {
    change(size_, size);
}

void ProjectAvatarModel::setEditable(bool editable) {
    change(editable_, editable);
}

void ProjectAvatarModel::setHover(bool hover) {
    change(hover_, hover);
}

void ProjectAvatarModel::setShowEdit(bool showEdit) {
    change(showEdit_, showEdit);
}

void ProjectAvatarModel::lookUp() {
    std::optional<QImage> picture = ProjectImageCache::shared().image(path_);
    // Same means both absent, or both present with one cache key; checking presence first keeps
    // the dereferences valid.
    const bool same =
        picture.has_value() == picture_.has_value() && (!picture || picture->cacheKey() == picture_->cacheKey());
    if (same) {
        return;
    }
    picture_ = std::move(picture);
    emit lookChanged();
}

QColor ProjectAvatarModel::tintAt(float opacity) const {
    QColor colour = tint();
    colour.setAlphaF(opacity);
    return colour;
}

double ProjectAvatarModel::pictureInset() const {
    // A picture that does not fill is inset by 6 per cent of the size: 3 at size 50.
    return fill_ ? 0 : 0.06 * size_;
}

QColor ProjectAvatarModel::faceFill() const {
    if (!picture_) {
        return tintAt(0.16F);
    }
    if (fill_) {
        return Qt::transparent;
    }
    return darkInk_ ? QColor::fromRgbF(0.96F, 0.96F, 0.96F, 1) : QColor::fromRgbF(1, 1, 1, 0.08F);
}

QColor ProjectAvatarModel::faceBorder() const {
    if (!picture_) {
        return tintAt(0.22F);
    }
    if (fill_) {
        return QColor::fromRgbF(1, 1, 1, 0.12F);
    }
    // With dark ink the alpha is 0, so the near-white face has no visible border.
    return QColor::fromRgbF(1, 1, 1, darkInk_ ? 0 : 0.1F);
}

QString ProjectAvatarModel::initials() const {
    return ProjectIcon::monogram(name_);
}

QFont ProjectAvatarModel::initialsFont() const {
    return Fonts::font(initialsSize(name_, size_), QFont::Bold);
}

double ProjectAvatarModel::badgeSide() const {
    // The floor holds below size 35: the default 18 would give 7.2 and gets 14, while 50 gives 20.
    return std::max(0.4 * size_, 14.0);
}

double ProjectAvatarModel::badgeSymbolSize() const {
    return std::max(0.2 * size_, 8.0);
}

QString ProjectAvatarModel::accessibleName() const {
    return name_ + QStringLiteral(" picture");
}

QVariant ProjectAvatarModel::iconValue(const std::optional<ProjectIconRef>& icon) {
    if (!icon) {
        return {};
    }
    // These keys must match the ones setIcon() reads, or the icon would lose its path or flags.
    return QVariantMap{{QStringLiteral("path"), icon->path},
                       {QStringLiteral("fill"), icon->fill},
                       {QStringLiteral("darkInk"), icon->darkInk}};
}
