/*
 * Fills the screen with a scrolling list of one building's rooms under a fixed header, and moves
 * both in and out. init() settles the room ids first, since the row count, the row names and the
 * later unloading of cards all read them. The table then asks for cells row by row; a cell handles
 * its own click and calls back here just to close the dialog. Cards that pop in cannot be chosen
 * until didShow(), and dismiss() locks the cards in view again.
 */
#include "game/home/dialogs/ChooseRoomAlert.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "game/app/SoundManager.h"
#include "game/config/CareerCfg.h"
#include "game/config/ConfigConstants.h"
#include "game/config/DataConfig.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/dialogs/RoomEntry.h"
#include "game/home/dialogs/RoomTableCell.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

// The header is added before the list, so it needs a higher order to be drawn above it.
constexpr int kHeaderZOrder = 2;
constexpr int kGuidedRoom = 2;
constexpr float kRowGap = 28;

int currentRoomID() { return DataManager::currentUser()->getCareerData()->getCurrentRoom()->getRoomID(); }

// An unknown building gives no rooms, which leaves the dialog with just its first and last rows.
// Rooms without a configuration are dropped from a copy, so the shared list stays as it is.
std::vector<int> configuredRoomsOf(int buildingID) {
    const auto& buildings = DataConfig::shareInstance()->getCareerCfg()->getAllBuildings();
    const auto building = buildings.find(buildingID);
    if (building == buildings.end()) return {};
    std::vector<int> rooms = building->second->getAllRooms();
    std::erase_if(rooms, [&](int room) { return !building->second->getRoomCfg(room); });
    return rooms;
}

Action* slideTo(Vec2 place) { return easeSineIn(moveTo(0.25f, place)); }

// Closed rooms and the last card have no menu, hence the test.
void enable(const RoomTableCell* cell, bool enabled) {
    if (cell->getMenu()) cell->getMenu()->setEnabled(enabled);
}

/// Lies over the list, and keeps from it the touches that land on the header.
class TopLayer : public Layer {
public:
    TopLayer() { listenToTouches(); }

    // Hides the hand even for a touch that is then let through to the list. The dialog is looked
    // up as an ancestor, so the layer must sit inside a ChooseRoomAlert.
    bool onTouchBegan(const Touch& touch) override {
        auto* dialog = findAncestor<ChooseRoomAlert>();
        dialog->hideGuideHand();
        return dialog->inTopArea(touch);
    }
};

}  // namespace

// Building

ChooseRoomAlert::~ChooseRoomAlert() { ChooseRoomAlert::unloadResources(); }

bool ChooseRoomAlert::init(int building, bool asGuide) {
    buildingID = building;
    isGuide = asGuide;
    roomIDs = configuredRoomsOf(buildingID);
    closeOnTapOutside = false;
    loadResources();
    if (!AlertBase::init()) return false;

    // The header comes first because the touch layer asks inTopArea(), which reads topSprite. The
    // layer is added after the table so that it lies over it.
    addHeader();
    addList();
    containerNode->addChild(make<TopLayer>());
    return true;
}

Node* ChooseRoomAlert::getBGNode() { return make<Layer>(); }

void ChooseRoomAlert::loadResources() { loadSheets({{"AlertLayer/Build/ChooseRoomAlert"}}); }

// Drops the lit and the dark card of each listed room. The destructor can still call this, since
// members such as roomIDs are destroyed after its body.
void ChooseRoomAlert::unloadResources() {
    for (const int room : roomIDs) unloadRoomCards(room);
}

void ChooseRoomAlert::addHeader() {
    const float top = containerNode->getHeight() - VLResolutionManager::getSafeTopEdge();
    topSprite = add(frameSprite("ChooseRoomAlert/top.png"), centered(top + px(220)), kHeaderZOrder);
    // Hung by its top edge and drawn at double size; placeAboveScreen() relies on both.
    topSprite->setAnchorPoint(Anchor::Top);
    topSprite->setScale(2);

    const TextLook look{.size = px(120), .outline = {{Color(137, 0, 232), px(12)}}, .fitWidth = px(1100)};
    titleLabel = add(localizedLabel("ChooseRoomAlert-title", look), centered(top - px(110)), kHeaderZOrder);
    closeButton = addButton("close", "ChooseRoomAlert/btn_close.png", {px(byDirection(1512, 129)), top - px(120)},
                            [this] { closeAction(); });
}

void ChooseRoomAlert::addList() {
    tableLayer = containerNode->addChild(make<VLTableLayer>(winSize(), this));
    tableLayer->setMaxBounceDistanceY(px(550));
    tableLayer->reloadData();

    // The last card is as tall as a room's row, so this brings the current room to the middle.
    const float rowsBelow = static_cast<float>(kGameTotalRoomNum - currentRoomID()) + 1.5f;
    // If there were 20 rooms and room 18 were current, rowsBelow would be 3.5: half of its own
    // row, rooms 19 and 20, and the last card.
    tableLayer->scorollToPosY(winSize().height / 2 - rowsBelow * RoomTableCell::getCellHeight(RoomTableCell::kMore));
}

bool ChooseRoomAlert::inTopArea(const Touch& touch) const {
    return Rect(Vec2{}, topSprite->getScaledSize()).contains(topSprite->toLocal(touch.location));
}

// Rows

std::string ChooseRoomAlert::nameOfRow(unsigned row) const {
    // With rooms 1, 2 and 3, row 0 is the front, rows 1 to 3 are "room1" to "room3", and row 4 is
    // the last card.
    if (const int room = roomAt(row)) return format("room%d", room);
    return row == 0 ? RoomTableCell::kFront : RoomTableCell::kMore;
}

VLTableLayerCell* ChooseRoomAlert::tableLayerCellForRow(VLTableLayer* table, unsigned row) {
    const std::string rowName = nameOfRow(row);
    // The name contains the room, so a spare cell already shows the right card and has its
    // callback.
    if (VLTableLayerCell* spare = table->dequeueReusableCellWithIdentifier(rowName)) return spare;
    auto* cell = make<RoomTableCell>(buildingID, roomAt(row), rowName);
    if (cell) cell->closeCallback = [this] { closeAction(); };
    return cell;
}

float ChooseRoomAlert::tableLayerHeightForRow(VLTableLayer*, unsigned row) {
    return px(kRowGap) + RoomTableCell::getCellHeight(nameOfRow(row));
}

std::vector<std::pair<int, RoomTableCell*>> ChooseRoomAlert::cardsInView() const {
    std::vector<std::pair<int, RoomTableCell*>> cards;
    for (const auto& info : tableLayer->getVisibleCellRowInfo()) {
        auto* cell = static_cast<RoomTableCell*>(tableLayer->cellForRow(info.row));
        // The first row has no card and drops out here, so callers use getBGSprite() without a
        // test.
        if (cell && cell->getBGSprite()) cards.emplace_back(info.row, cell);
    }
    return cards;
}

// Coming and going

Vec2 ChooseRoomAlert::placeAboveScreen(const Node* headerPart) const {
    // The top sprite hangs below its anchor by twice its height, because of its scale; the other
    // parts are cleared by half their height.
    const float clearance = headerPart->getHeight() * (headerPart == topSprite ? 2 : 0.5f);
    return {headerPart->getPositionX(), containerNode->getHeight() + clearance};
}

void ChooseRoomAlert::showInNode(Node* node) {
    if (!beginShow(node)) return;
    SoundManager::playEffect(SoundEffect::PopupClick);
    fadeShadowIn(0.5f);
    setTag(alertTag());
    enterNode(node);

    for (Node* part : {titleLabel, closeButton, static_cast<Node*>(topSprite)}) {
        // The resting place must be read before the part is moved off screen, as the slide ends
        // there.
        const Vec2 rest = part->getPosition();
        part->setPosition(placeAboveScreen(part));
        part->runAction(slideTo(rest));
    }
    runAction(after(popCardsIn(), [this] { didShow(); }));
    VLEventCenter::sharedInstance()->postEvent(kEventAlertWillShow);
}

float ChooseRoomAlert::popCardsIn() {
    // With room 7 current, rows 4 and 5 pop in at once, row 6 after 0.1 s and row 7 after 0.2 s.
    // If row 7 is the last in view, the result is 0.6 s: its wait plus two scalings of 0.2 s. Rows
    // before the fourth are left as they are.
    const int firstRow = std::max(currentRoomID(), 4) - 3;
    float seconds = 0;
    for (const auto& [row, cell] : cardsInView()) {
        if (row < firstRow) continue;
        const float wait = 0.1f * static_cast<float>(row - firstRow - 1);
        Node* card = cell->getBGSprite();
        card->setScale(0);
        card->runAction(
            sequence(delay(std::max(wait, 0.f)), easeSineOut(scaleTo(0.2f, 1.1f)), easeSineIn(scaleTo(0.2f, 1))));
        enable(cell, false);
        seconds = std::max(seconds, wait + 0.4f);
    }
    return seconds;
}

void ChooseRoomAlert::didShow() {
    AlertBase::didShow();
    // Lifts the lock set in popCardsIn(), which kept a card from being chosen while it was still
    // growing.
    for (const auto& [row, cell] : cardsInView()) enable(cell, true);
    if (isGuide) showGuideHand();
}

void ChooseRoomAlert::dismiss() {
    if (!beginDismiss()) return;
    for (Node* part : {titleLabel, closeButton, static_cast<Node*>(topSprite)})
        part->runAction(slideTo(placeAboveScreen(part)));
    for (const auto& [row, cell] : cardsInView()) {
        cell->getBGSprite()->runAction(sequence(scaleTo(0.2f, 1.1f), together(fadeOut(0.2f), scaleTo(0.2f, 0.8f))));
        enable(cell, false);
    }
    // A glide would bring in cards that are not fading.
    tableLayer->stopScrollDecelerating();
    tableLayer->disableTouch();
    hideGuideHand();

    fadeShadowOut(0.3f);
    // Leaves time for the cards, which need 0.4 s, and for the header, which needs 0.25 s.
    runAction(after(0.5f, [this] { didDismiss(); }));
    VLEventCenter::sharedInstance()->postEvent(kEventAlertWillDismiss);
}

// The guide's hand

void ChooseRoomAlert::showGuideHand() {
    // If the guided room's row is not in view, no hand appears.
    for (const auto& [row, cell] : cardsInView()) {
        if (roomAt(row) != kGuidedRoom) continue;
        const Vec2 point = containerNode->toLocal(cell->toWorld(cell->getContentCenter() - px(0, 200)));
        guideHand = addSprite("ChooseRoomAlert/hand.png", point);
        guideHand->setName("hand");
        guideHand->setOpacity(0);
        guideHand->setScale(1.1f);
        Action* tap = sequence(together(easeSineOut(scaleTo(0.3f, 1)), fadeIn(0.3f)), easeSineIn(scaleTo(0.3f, 1.1f)));
        // Two taps of 0.6 s and a rest of 1 s make a round of 2.2 s.
        guideHand->runAction(repeatForever(repeat(2, tap), delay(1)));
    }
}

// Touches may come before the hand exists, or when there is no guide at all.
void ChooseRoomAlert::hideGuideHand() {
    if (guideHand) guideHand->setVisible(false);
}

}  // namespace game
