#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/config/BoostID.h"
#include "game/config/GuideID.h"
#include "game/config/TilePos.h"

namespace engine {
class Sprite;
class StencilClip;
}  // namespace engine

namespace game {

class GuideCfg;
class GuideStepCfg;
class LabelAnimated;

/// The tutorial overlay. It darkens its host but for what a step lights up, tells the step's text, points at what to
/// do and lets only those touches through. It knows nothing of boards or rooms: its host answers through the callbacks,
/// all of which are optional and speak in window coordinates.
///
/// The host covers the window with it, sets the scales and callbacks, and calls `refresh(true)` and `headEntering`.
class GuideLayer : public Layer {
public:
    /// The touches on the cells of a swap step. A cancelled touch is passed on as an ended one.
    std::function<bool(const Touch&)> touchBeganCallback;
    std::function<void(const Touch&)> touchMovedCallback;
    std::function<void(const Touch&)> touchEndedCallback;
    std::function<void(const Touch&)> touchCancelledCallback;
    /// Every move of such a touch, also once it has left the cells.
    std::function<void()> touchMovingCallback;
    /// The tutorial was skipped or is over; the host removes the overlay.
    std::function<void()> guideEndCallback;

    std::function<Vec2(int cellKey)> tilePositionCallback;
    std::function<Vec2(BoostID)> boosterPositionCallback;
    std::function<void(GuideStepCfg*)> swapHintCallback;
    std::function<void(int roleIndex)> showRoleCallback;
    std::function<void(int roleIndex)> hideRoleCallback;
    /// The number that takes the place of "16" in a step's text.
    std::function<int()> textNumberCallback;

    /// Places on the home screen. The markers count from 1 to 3.
    std::function<Vec2()> slotButtonPositionCallback;
    std::function<Vec2()> slotDetailPositionCallback;
    std::function<Vec2(int marker)> markerPositionCallback;
    std::function<Vec2()> arrowPositionCallback;
    std::function<Vec2()> startButtonPositionCallback;

    /// While a guest is lit, only the bottom `lowerPanelHeight` points are darkened.
    bool init(GuideCfg* cfg, float lowerPanelHeight);

    /// Builds the current step.
    void refresh(bool textChanged);
    /// Pops the speaker and the bubble in.
    void headEntering();
    /// Shows the next step, or ends the tutorial after the last.
    void nextStep();
    void skipAction();

    /// A locked overlay swallows every touch and cannot be skipped.
    void lock() { locked = true; }
    void unlock() { locked = false; }
    bool isLock() const { return locked; }

    GuideID getGuideID() const;
    /// Null after the last step.
    GuideStepCfg* getCurrentStep() const;
    int getCurrentStepIndex() const { return currentStep; }
    void setCurrentStep(int index) { currentStep = index; }

    float getGameTileScale() const { return gameTileScale; }
    void setGameTileScale(float value) { gameTileScale = value; }
    float getGameBottomScale() const { return gameBottomScale; }
    void setGameBottomScale(float value) { gameBottomScale = value; }
    float getAlertScale() const { return alertScale; }
    void setAlertScale(float value) { alertScale = value; }
    float getGameTablePosY() const { return gameTablePosY; }
    void setGameTablePosY(float value) { gameTablePosY = value; }
    float getGameTableHeight() const { return gameTableHeight; }
    void setGameTableHeight(float value) { gameTableHeight = value; }
    float getBuildLayerScale() const { return buildLayerScale; }
    void setBuildLayerScale(float value) { buildLayerScale = value; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    /// Whether a point of the overlay lies on what the current step wants touched.
    bool touchInRect(Vec2 point) const;

    /// The closed, clockwise outline of a group of cells, by key. A corner is named by the cell to its lower right.
    std::vector<Cell> calculateMaskLineArea(const std::map<int, RefPtr<TilePos>>& cells) const;

private:
    enum class Z { Prop = 0, Outline = 1, Speaker = 2, Pointer = 3, Text = 3, Skip = 10 };
    /// Its second step lights its cells through round holes.
    static constexpr GuideID kRoundLightGuide{5};

    void buildDimming(float lowerPanelHeight);
    void buildSkipButton();
    void buildSpeaker(const GuideStepCfg& step);
    /// In layout units above the bottom of the board; nothing when the step does not say.
    std::optional<float> speakerHeight(const GuideStepCfg& step) const;
    void placeSpeaker(const GuideStepCfg& step);
    void showText(const GuideStepCfg& step);
    void centerText();
    void moveTextTo(Node* holder);
    void dimAroundRoles(bool rolesLit);
    bool isStep(GuideID guide, int index) const { return getGuideID() == guide && currentStep == index; }

    // What a step shows (GuideLayerSteps.cpp)
    void clearStep();
    void lightCells(const GuideStepCfg& step);
    void outline(const TilePosList& group);
    void showPointers(GuideStepCfg& step);
    void showSwap(GuideStepCfg& step);
    void showBoosters(const GuideStepCfg& step);
    Node* showBooster(BoostID booster, Node* arrow);
    void pointAtLitCell(const GuideStepCfg& step);
    void pointAtMarkers();
    void showSlotButton();
    void showSlotDetail();
    void showStartButton();
    void raiseHand(Vec2 point);
    void tapWithHand(Vec2 point, float wait);
    void dragWithHand(Vec2 from, Vec2 to);
    void pointDown(Node* arrow, Vec2 point, float scale = 1);
    Node* addArrow();
    Node* addProp(Node* prop, Vec2 point, Z z = Z::Prop);
    bool isOnCell(Vec2 point, const TilePos& cell) const;
    Vec2 cellPosition(Cell cell) const { return tilePositionCallback(GameKey::getKey(cell)); }

    RefPtr<GuideCfg> guideCfg;
    int currentStep = 0;
    bool locked = false;
    /// The present touch began on a cell of a swap step.
    bool tracking = false;

    StencilClip* clip = nullptr;
    Node* fullDim = nullptr;
    Node* lowerDim = nullptr;
    Node* skipButton = nullptr;
    Sprite* speaker = nullptr;
    Sprite* bubble = nullptr;
    Sprite* bubbleArrow = nullptr;
    Sprite* pointerArrow = nullptr;
    Sprite* hand = nullptr;
    LabelAnimated* textLabel = nullptr;
    /// Outlines, copies of buttons and further arrows, which go with their step.
    std::vector<Node*> props;
    /// Where the copy of the button that the step wants pressed lies.
    std::optional<Rect> buttonArea;

    float gameTileScale = 1;
    float gameBottomScale = 1;
    float alertScale = 1;
    float gameTablePosY = 0;
    float gameTableHeight = 0;
    float buildLayerScale = 1;
};

}  // namespace game
