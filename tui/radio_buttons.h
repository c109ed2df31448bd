#pragma once

#include "tui/cluster.h"

namespace tui {

// A cluster of which exactly one item is marked: Value is its index, from 0.
// Moving the cursor marks the item it moves to, so the arrows, Space, the
// item hot keys and a click all mark. The data record is that 16-bit index;
// an index past the last item marks none.
class TRadioButtons : public TCluster {
  public:
    using TCluster::TCluster;

    void Draw() override;
    void SetData(const void* record) override;

    bool Mark(int item) const override;
    void Press(int item) override;
    void MovedTo(int item) override;
};

}  // namespace tui
