#pragma once

#include <map>
#include <vector>

#include "game/board/BoardEnums.h"
#include "game/dialogs/level/MoreMovesAlert.h"

namespace game {

/// The older offer of more moves: for coins at a rising price, or once for a video. It shows what is still missing, and
/// warns once of the silver that giving up would lose.
class OutOfMovesAlert : public MoreMovesAlert {
public:
    /// The offer after so many play-ons for coins. A negative count has none.
    static int getCostCoin(int playOnCount);
    static int getAddMoves(int playOnCount);
    static std::map<ItemType, int> getAddItems(int playOnCount);

    ~OutOfMovesAlert() override;
    /// Fails without a run.
    bool init(GameData* run);

    using MoreMovesAlert::showInNode;
    void showInNode(Node* node, Animation how) override;
    Node* getBGNode() override;
    void loadResources() override;
    void unloadResources() override;
    void closeAction() override;

    bool getIsVideoPlayOn() const { return isVideoPlayOn; }
    void setIsVideoPlayOn(bool value) { isVideoPlayOn = value; }

private:
    int getPrice() const override;
    void rewardVideo() override;

    void initUI();
    void addTargets();
    void addCoinButton();
    void addVideoButton();
    void initItems();
    void addSilverCloud();

    Node* silverCloud = nullptr;
    /// The pictures of what the coins buy.
    std::vector<Node*> itemSprites;
    bool isVideoPlayOn = false;
};

}  // namespace game
