#pragma once

#include "Cuewell/talks/FlowPreview.h"
#include "Cuewell/talks/views/StageModel.h"

#include <memory>

class StagePages;

// The flow editor's preview on a stage model of its own, drawn from the
// deck's PDF opened once.
class StagePreview final : public FlowPreview {
public:
    StagePreview();
    ~StagePreview() override;

    StageModel& model() { return model_; }

    bool open(const QString& pdf) override;
    void load(const Deck& deck, const Flow& flow) override;
    void go(int slide, const QSet<int>& seen, const Beat& beat, std::optional<Beat::Enter> enter) override;

private:
    StageModel model_;
    std::shared_ptr<StagePages> pages_;
};
