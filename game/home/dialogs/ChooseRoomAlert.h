#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/ui/AlertBase.h"
#include "vantrel2d/ui/VLTableLayer.h"

namespace game {

class RoomTableCell;

/// The list of a building's rooms, over the whole screen. Choosing another one replaces the home scene.
class ChooseRoomAlert : public AlertBase, public VLTableLayerDataSource {
public:
    ~ChooseRoomAlert() override;
    /// As a guide, it points a hand at the second room.
    bool init(int building, bool asGuide);

    using AlertBase::dismiss;
    using AlertBase::showInNode;
    void showInNode(Node* node) override;
    void dismiss() override;
    void didShow() override;

    void showGuideHand();
    void hideGuideHand();
    bool inTopArea(const Touch& touch) const;

    Node* getBGNode() override;
    void loadResources() override;
    void unloadResources() override;
    float alertContainerScale() override { return 1; }

    int tableLayerNumberOfRows(VLTableLayer*) override { return static_cast<int>(roomIDs.size()) + 2; }
    VLTableLayerCell* tableLayerCellForRow(VLTableLayer* table, unsigned row) override;
    float tableLayerHeightForRow(VLTableLayer* table, unsigned row) override;

private:
    void addHeader();
    void addList();
    /// 0 for the first row and the last.
    int roomAt(unsigned row) const { return row >= 1 && row <= roomIDs.size() ? roomIDs[row - 1] : 0; }
    std::string nameOfRow(unsigned row) const;
    /// Those of the rows in view, with their rows.
    std::vector<std::pair<int, RoomTableCell*>> cardsInView() const;
    /// Returns how long that takes.
    float popCardsIn();
    Vec2 placeAboveScreen(const Node* headerPart) const;

    bool isGuide = false;
    int buildingID = 1;
    Sprite* topSprite = nullptr;
    Node* closeButton = nullptr;
    Node* titleLabel = nullptr;
    Node* guideHand = nullptr;
    VLTableLayer* tableLayer = nullptr;
    /// Those of the rows between the first and the last.
    std::vector<int> roomIDs;
};

}  // namespace game
