#pragma once

#include "HelvaneKit/canvas/ReplySegment.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

// A reply already cut into segments, as QML holds it: shared and never
// changed. The default value is the empty document.
class ReplyDocument {
    Q_GADGET
    QML_VALUE_TYPE(replydocument)
    Q_PROPERTY(int count READ count)

public:
    ReplyDocument();
    explicit ReplyDocument(std::vector<ReplySegment> segments);

    const std::vector<ReplySegment>& segments() const { return *segments_; }
    int count() const { return int(segments_->size()); }

    bool operator==(const ReplyDocument& other) const { return segments_ == other.segments_; }

private:
    std::shared_ptr<const std::vector<ReplySegment>> segments_;
};
