/*
 * Bundles a block's dispatch, payload and child model into one value for QML; the child model is
 * only pointed to, not owned. The payload is read from the `dispatch_` member because the
 * parameter has been moved from by then, which relies on `dispatch_` being declared before
 * `payload_`.
 */
#include "PresentedBlock.h"

PresentedBlock::PresentedBlock(QString id, BlockDispatch dispatch, QObject* children)
    : id_(std::move(id)),
      dispatch_(std::move(dispatch)),
      payload_(dispatch_.payload ? ResultPayloadValue(*dispatch_.payload) : ResultPayloadValue()),
      children_(children) {}

// A QVariant holding nullptr reaches QML as null; an empty QVariant would arrive as undefined.
QVariant PresentedBlock::limit() const {
    return dispatch_.limit ? QVariant(*dispatch_.limit) : QVariant::fromValue(nullptr);
}

QVariant PresentedBlock::variant() const {
    return dispatch_.variant ? QVariant(*dispatch_.variant) : QVariant::fromValue(nullptr);
}
