#pragma once

#include "battle/BattleEndLayer.h"

/// The defeat screen: a title and the buttons. A defeat pays nothing, so there is nothing to count.
class BattleFailedLayer : public BattleEndLayer {
public:
    static engine::Ref<BattleFailedLayer> create() { return createLayer<BattleFailedLayer>(); }
    void init() { initImg(); }

    void openLayer();

private:
    void initImg();
    void FailedTextEnd() { onBtn(); }
    void onBtnActionEnd() override;
};
