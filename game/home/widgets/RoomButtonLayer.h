#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Menu.h"
#include "game/home/widgets/RoomButtonTag.h"
#include "game/ui/ReddotMenuItem.h"

namespace engine {
class Sprite;
}

namespace vantrel2d {
class VLScrollLayer;
}

namespace game {

class DailyBonusButton;
class PigButton;
class RoomData;
class RoomProgressBar;
class RouletteButton;

/// The menu of the home buttons. Any touch that reaches it closes the bonus tip.
class RoomButtonMenu : public Menu {
public:
    bool onTouchBegan(const Touch& touch) override;
};

/// The buttons over the room. There is one set for every day and one for the preview of the room; each slides in from
/// the nearest edge. They only click and report themselves. The home's sheet must be loaded.
class RoomButtonLayer : public Layer {
public:
    std::function<void(RoomButtonTag)> buttonCallback;

    bool init();

    /// Slides the present set in. The room is needed only in the preview, for its gift.
    void showButton(RoomData* room);
    void hideButton();
    void showPreview(RoomData* room);
    void hidePreview();

    /// Shows the room's progress and gift, if there is a room, and what is in the piggy bank.
    void refreshButton(RoomData* room, bool animated);
    /// A bubble with the rewards of the room's next bonus, which goes by itself.
    void showBonusTip(RoomData* room);
    void hideBonusTip();

    /// Points the arrow at the far end of the room while the view is near the other.
    void refreshScrollArrow(VLScrollLayer* picture);
    void setScrollArrowVisible(bool shown);

    /// Where a button stands on screen, and where it waits off screen.
    Vec2 getButtonsPos(RoomButtonTag button) const;
    Vec2 getHideButtonsPos(RoomButtonTag button) const;
    /// A place in one of the two columns, from the top. They change sides in a mirrored layout.
    Vec2 getButtonGridPos(bool right, int index) const;

    /// World points under the lowest button on each side of the screen.
    Vec2 getLeftButtonAreaBottom() const;
    Vec2 getRightButtonAreaBottom() const;
    /// Where these stand when they are shown.
    Vec2 getStartPosInWorld() const { return worldPlaceOf(RoomButtonTag::Start); }
    Vec2 getRoomPosInWorld() const { return worldPlaceOf(RoomButtonTag::ChooseRoom); }
    Vec2 getProgressPosInWorld() const { return worldPlaceOf(RoomButtonTag::Progress); }

    RoomButtonMenu* getRoomButtonMenu() const { return roomButtonMenu; }
    ScaleMenuItem* getBoxButton() const { return boxButton; }
    ReddotMenuItem* getStartButton() const { return startButton; }
    ReddotMenuItem* getChooseRoomButton() const { return chooseRoomButton; }

    void onEnter() override;
    void onExit() override;

private:
    struct Member {
        Node* node;
        RoomButtonTag place;
    };

    // RoomButtonLayer.cpp
    MenuCallback reporting(RoomButtonTag button);
    void enlist(ScaleMenuItem* item, RoomButtonTag button, const std::string& buttonName);
    ScaleMenuItem* addPlainButton(RoomButtonTag button, const std::string& buttonName, const std::string& frame);
    ReddotMenuItem* addDottedButton(RoomButtonTag button, const std::string& buttonName, Node* face, bool idle = false);
    void addBonusButtons();
    void addStartButton();
    void addPreviewSet();
    void slideSet(bool in);
    void refreshButtonReddot();
    void refreshButtonAboutAD();
    void refreshButtonAboutADUpdate();
    void refreshUIWhenLanguageChanged();

    // RoomButtonLayerPlaces.cpp
    static bool belongsToPreview(RoomButtonTag button);
    bool isOnScreen(RoomButtonTag button) const { return isShowButton && belongsToPreview(button) == isPreview; }
    /// Unlike `getHideButtonsPos`, this also knows where the progress and the gift wait.
    Vec2 restingPlaceOf(RoomButtonTag button, bool onScreen) const;
    Vec2 worldPlaceOf(RoomButtonTag button) const { return roomButtonMenu->toWorld(getButtonsPos(button)); }
    Vec2 bonusColumnBottom() const;
    Vec2 updateColumnBottom() const;

    // RoomButtonLayerRoom.cpp
    void showGiftOf(RoomData* room);
    void bounceScrollArrow(RoomButtonTag way);
    void scrollArrowAction();

    RoomButtonMenu* roomButtonMenu = nullptr;
    /// Everything that slides.
    std::vector<Member> members;

    ReddotMenuItem* startButton = nullptr;
    ReddotMenuItem* chooseRoomButton = nullptr;
    ReddotMenuItem* updateButton = nullptr;
    RouletteButton* rouletteButton = nullptr;
    PigButton* pigButton = nullptr;
    DailyBonusButton* dailyBonusButton = nullptr;
    Node* rouletteLight = nullptr;
    Node* pigLight = nullptr;
    Node* dailyBonusLight = nullptr;

    RoomProgressBar* progressBar = nullptr;
    ScaleMenuItem* boxButton = nullptr;
    Sprite* boxClaimedSprite = nullptr;
    Node* bonusTip = nullptr;

    Menu* scrollArrowMenu = nullptr;
    MenuItemSprite* scrollArrowItem = nullptr;
    Sprite* scrollArrow = nullptr;

    bool isShowButton = true;
    bool isPreview = false;
};

}  // namespace game
