#include "HelvaneUI/foundation/ReplyDocument.h"

ReplyDocument::ReplyDocument() : segments_(std::make_shared<const std::vector<ReplySegment>>()) {}

ReplyDocument::ReplyDocument(std::vector<ReplySegment> segments)
    : segments_(std::make_shared<const std::vector<ReplySegment>>(std::move(segments))) {}
