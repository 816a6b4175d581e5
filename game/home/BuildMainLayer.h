#pragma once

#include <deque>

#include "game/config/GuideID.h"
#include "game/config/ScenarioID.h"
#include "game/home/widgets/BonusCollectAniDelegate.h"

namespace engine {
class Scene;
}

namespace vantrel2d {
class VLEvent;
}

namespace game {

class BuildMainLayerAutoPopTask;
class BuildRoomLayer;
class ChooseItemsLayer;
class GuideLayer;
class LevelData;
class RoomButtonLayer;
class RoomData;
class RoomProgressBar;
class ScenarioLayer;
class ShowBoxBonusLayer;
class SlotCfg;

class TopInfoNode;
enum class BuildMainLayerAutoPopTaskType;
enum class RoomButtonTag;

/// The short notes that the home screen shows over the room.
enum class PromptType { ItemObtained = 0, MoreToCome = 1 };

/// The screen between levels: one room of the home, the counters, the buttons, and all that opens over them. It never
/// changes rooms; another room is another screen.
///
///     LoadingCloud::goTo([room] { return make<BuildMainLayer>(0, room); });
class BuildMainLayer : public BonusCollectAniDelegate {
public:
    BuildMainLayer();
    ~BuildMainLayer() override;
    /// Makes the room the player's current one; fails without a room. The level is the one that a win has just opened,
    /// or 0.
    bool init(int openedLevel, RoomData* room);
    static Scene* scene(int openedLevel, RoomData* room);
    /// Leaves the running scene, behind the loading picture, for the player's current room.
    static void goHome(int openedLevel = 0);

    RoomData* getRoomData() const { return roomData; }
    int getOpenedLevel() const { return openedLevelID; }
    TopInfoNode* getTopInfoNode() const { return topInfoNode; }
    BuildRoomLayer* getRoomLayer() const { return roomLayer; }
    RoomButtonLayer* getRoomButtonLayer() const { return roomButtonLayer; }
    /// These three may be null.
    ChooseItemsLayer* getChooseItemLayer() const { return chooseItemLayer; }
    ShowBoxBonusLayer* getShowBoxBonusLayer() const { return showBoxBonusLayer; }
    GuideLayer* getGuideLayer() const { return guideLayer; }

    bool isAlertDisplay() const;
    bool getIsChooseItemLayerShow() const { return isChooseItemLayerShow; }
    /// Whether silver or sparks of building are on their way.
    bool getIsAnimating() const { return isAnimating; }
    bool getIsGuide() const { return guideLayer != nullptr; }
    /// Whether nothing is open, queued or on its way, so that it is the player's turn.
    bool isIdle() const;

    void loadResources();
    void unloadResources();
    /// Cleared before a switch of rooms, so that the next screen keeps the art that both use.
    bool getUnloadAllRes() const { return unloadAllRes; }
    void setUnloadAllRes(bool value) { unloadAllRes = value; }
    /// Notes in the room how far it is scrolled, so that it opens there again.
    void saveContentOffsetX();

    Vec2 getDesPos(CollectAniType type) override;
    Node* getDesNode(CollectAniType type) override;

    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;
    void update(float dt) override;
    void onKeyReleased(KeyEvent& event) override;

    // Buttons (BuildMainLayerButtons.cpp)

    /// Of the counters, the buttons and the room.
    void setButtonEnabled(bool enabled);
    void showAllButton();
    void hideAllButton();
    /// The counters, the buttons and the slots all stay out of sight until consent is given.
    void setControlsVisible(bool shown);
    void onButtonPressed(RoomButtonTag button);
    void showBeginLevelAlert(LevelData* level);
    /// Starts the next level with no dialog.
    void quickStartForGuide();

    // Dialogs and stories that open by themselves (BuildMainLayerQueue.cpp)

    void initAutoPop();
    /// Starts the queue, or else the story that is due.
    void doNextAction();
    void autoPopTaskFinished(BuildMainLayerAutoPopTask* task);
    void checkIfShowScenario();
    /// A story without configuration is passed over.
    void showScenario(ScenarioID id);
    void endScenario(ScenarioID id);

    // Choosing an item (BuildMainLayerItems.cpp)

    void showSilevrNotEnough();
    void showChooseItem(RoomData* room, int slotID, bool justBought);
    /// With the slot that has been furnished, or with 0 to give up, which a slot's first choice does not allow.
    void hideChooseItem(int slotID);
    void showBuyBuildItem(int slotID, int itemID);
    /// Returns the seconds that it takes. Slot positions are points of the room's menu.
    float playSilverUseAni(Vec2 slotPos);
    void playItemFinishPaticle(Node* item);

    // The room's progress and bonuses (BuildMainLayerProgress.cpp)

    void initTempProgress();
    void showTempProgress();
    void playProgressFlyPaticle(Vec2 slotPos);
    /// Opens nothing for a step without rewards.
    void showBonusBoxAni();
    void claimBuildBonus();

    // Tutorials and prompts (BuildMainLayerGuide.cpp)

    /// A tutorial without configuration is passed over.
    void showGuide(GuideID id);
    void nextGuide();
    void endGuide();
    void showPrompt(PromptType type);
    /// Only a prompt of an item that is in full view can be hidden.
    void hidePrompt();

private:
    enum class Z { Room = 0, Buttons = 1, TopBar = 2, Overlay = 3, Particles = 4, Silver = 5, Help = 100 };

    void buildTopBar();
    void buildRoom();
    void buildButtons();
    void scrollToOpeningStory();
    void listenToEvents();
    void showPurchaseCompleted(VLEvent* event);
    void showPurchaseFailed(VLEvent* event);
    void backAction();
    void askToExit();

    bool takesButtons() const { return !isAutoPopping && !isAlertDisplay(); }
    void startAction();
    void enterPreview();
    void leavePreview();
    void openUpdate();
    void openCoinStore();
    void openLivesStore();
    void openHelp();

    BuildMainLayerAutoPopTask* queueTask(BuildMainLayerAutoPopTaskType type);
    void queuePurchaseResults();
    void openDailyBonusOrRoulette();
    bool isCatDue() const;
    bool isPopcornDue() const;
    void showAndSaveScenario(ScenarioID id);
    /// Brings back all that a story has put away.
    void removeScenario();

    void makeChooseItemLayer(RoomData* room, int slotID);
    void chooseAfterPaying(const SlotCfg& slot);
    void celebrateItem(const SlotCfg& slot);
    Vec2 fromRoom(Vec2 slotPos) const;
    /// The swoop of silver and sparks.
    static float swoopSeconds(Vec2 from, Vec2 to);
    static Action* swoop(Vec2 from, Vec2 to);

    void progressArrived();
    void endProgress();
    void showStoryOfProgress();
    void announceNextRoom();

    void pointGuideAtButtons();

    RefPtr<RoomData> roomData;
    int openedLevelID = 0;

    TopInfoNode* topInfoNode = nullptr;
    BuildRoomLayer* roomLayer = nullptr;
    RoomButtonLayer* roomButtonLayer = nullptr;
    RoomProgressBar* tempProgressNode = nullptr;
    ChooseItemsLayer* chooseItemLayer = nullptr;
    ShowBoxBonusLayer* showBoxBonusLayer = nullptr;
    ScenarioLayer* scenarioLayer = nullptr;
    GuideLayer* guideLayer = nullptr;
    Node* promptNode = nullptr;

    std::deque<RefPtr<BuildMainLayerAutoPopTask>> autoPopTasks;
    bool isAutoPopping = false;

    /// The tutorial's slot is followed by a story in place of the progress bar.
    bool scenario2Pending = false;
    ScenarioID scenarioAfterProgress = 0;
    ScenarioID scenarioAfterBonus = 0;

    bool isChooseItemLayerShow = false;
    bool isAnimating = false;
    bool videoRequested = false;
    bool isExiting = false;
    bool unloadAllRes = true;
};

}  // namespace game
