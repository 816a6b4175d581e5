#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "vantrel2d/Prelude.h"

namespace vantrel2d {

/// One row of a `VLTableLayer`. Cells with the same identifier can stand in for each other.
class VLTableLayerCell : public Node {
public:
    bool init(const std::string& identifier);

    const std::string& getReuseIdentifier() const { return reuseIdentifier; }
    virtual void setSelected(bool value, bool animated);
    bool getIsSelected() const { return selected; }

    /// A node behind the cell that shows only while the cell is selected, at the opacity that it has now.
    void setSelectedBGNode(Node* node);
    Node* getSelectedBGNode() const { return selectedBackground; }

    void setContentSize(Size size) override;

private:
    std::string reuseIdentifier;
    RefPtr<Node> selectedBackground;
    int selectedOpacity = 255;
    bool selected = false;
};

}  // namespace vantrel2d
