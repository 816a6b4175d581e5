#include "game/home/dialogs/RoomTableCell.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/config/RoomCfg.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/dialogs/RoomEntry.h"
#include "game/ui/Buttons.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"
#include "game/ui/UIAnimationLoader.h"
#include "vantrel2d/service/VLImageHelper.h"
#include "vantrel2d/service/VLResolutionManager.h"
#include "vantrel2d/ui/VLMenu.h"

namespace game {
namespace {

using enum VLLanguageType;

constexpr Color kViolet{137, 0, 232};
constexpr Color kPressedTint{166, 166, 166};
/// Rooms up to this far from the current one have their cards loaded at once.
constexpr int kNearRooms = 4;

/// The names that need other letters in some language.
struct NameSize {
    int room;
    Lang language;
    float size;
};

constexpr NameSize kNameSizes[]{{5, Italian, 50},  {10, Russian, 44}, {14, German, 46}, {14, Italian, 50},
                                {15, Spanish, 56}, {15, German, 48},  {15, Italian, 56}};

// The table's entries override the general sizes for one room and language: German gets 46 in room
// 14, but keeps 52 in room 5.
LanguageFitNumber nameSizeOf(int room) {
    LanguageFitNumber size = pxByLanguage(
        60, {{French, 52}, {German, 52}, {Spanish, 52}, {Portuguese, 52}, {Russian, 52}, {Thai, 66}, {Indonesian, 52}});
    for (const NameSize& name : kNameSizes)
        if (name.room == room) size.setNumber(px(name.size), name.language);
    return size;
}

CareerData& career() { return *DataManager::currentUser()->getCareerData(); }

int currentRoomID() { return career().getCurrentRoom()->getRoomID(); }

Sprite* makeCardSprite() {
    auto* sprite = make<Sprite>();
    // getCellHeight() multiplies by the same factor, so the two must change together or the rows
    // will no longer fit their cards.
    sprite->setScale(backgroundScale());
    return sprite;
}

}  // namespace

float RoomTableCell::getCellHeight(const std::string& identifier) {
    if (identifier == kFront) return px(240) + VLResolutionManager::getSafeTopEdge();
    if (identifier == kMore) return frameSprite("ChooseRoomAlert/nextroom.png")->getHeight();
    // The current room's card stands for all of them, so a row's height is right only as long as
    // the cards share one size.
    return SpriteUtil::create(roomCardFile(currentRoomID(), true))->getHeight() * backgroundScale();
}

bool RoomTableCell::init(int building, int room, const std::string& identifier) {
    if (!VLTableLayerCell::init(identifier)) return false;
    buildingID = building;
    roomID = room;
    setName(identifier);
    setContentSize({winSize().width, getCellHeight(identifier)});
    // The front row ends here without a bgSprite, which is how the dialog tells it from a card.
    if (identifier == kFront) return true;

    bgSprite = addChild(make<Node>());
    bgSprite->setContentSize(getContentSize());
    bgSprite->place(Anchor::Center, getContentCenter());
    // The dialog fades this node on leaving; it draws nothing itself, so its children must take
    // over its opacity.
    bgSprite->setCascadeOpacity(true);
    if (identifier == kMore) {
        addPromise();
        return true;
    }

    // Being in the player's own data is what makes a room open; the configuration is not asked.
    const auto& openRooms = career().getBuilding(buildingID)->getAllRooms();
    const auto open = openRooms.find(roomID);
    if (open != openRooms.end())
        addOpenRoom(*open->second);
    else
        addClosedRoom();
    addName();
    addMarks(open != openRooms.end());
    return true;
}

void RoomTableCell::addPromise() {
    bgSprite->addChildAt(frameSprite("ChooseRoomAlert/nextroom.png"), bgSprite->getContentCenter());
    const TextLook look{
        .size = pxByLanguage(110, {{Russian, 95}, {French, 95}, {German, 95}, {Spanish, 95}, {Portuguese, 95}}),
        .outline = {{kViolet, px(5)}},
        .fitWidth = px(1300)};
    bgSprite->addChildAt(localizedLabel("ChooseRoomAlert-next", look), centeredIn(bgSprite, px(550)));
}

void RoomTableCell::addOpenRoom(const RoomData& room) {
    const std::vector pictures{makeCardSprite(), makeCardSprite()};
    // The pictures must be set before the faces are made, because a face copies the size its
    // picture has at that moment. A picture that arrives later does not resize the face.
    showPicture(pictures, true, currentRoomID());
    pictures[1]->setColor(kPressedTint);

    // A button takes the size of its face, whatever that is scaled to.
    const auto faceOf = [](Sprite* picture) {
        auto* face = make<Node>();
        face->setContentSize(picture->getScaledSize());
        face->setCascadeOpacity(true);
        face->addChildAt(picture, face->getContentCenter());
        return face;
    };
    menu = bgSprite->addChildAt(make<VLMenu>(), {0, 0});
    auto* roomItem =
        make<MenuItemSprite>(faceOf(pictures[0]), faceOf(pictures[1]), withClick([this] { chooseAction(); }));
    roomItem->setName("choose");
    menu->addChildAt(roomItem, bgSprite->getContentCenter());
    addProgress(room);
}

void RoomTableCell::addClosedRoom() {
    Sprite* picture = bgSprite->addChildAt(makeCardSprite(), bgSprite->getContentCenter());
    picture->setName("bg");
    showPicture({picture}, false, std::max(currentRoomID(), 2));
    bgSprite->addChildAt(frameSprite("ChooseRoomAlert/lock.png"), bgSprite->getContentCenter());
}

void RoomTableCell::showPicture(const std::vector<Sprite*>& sprites, bool lit, int standIn) {
    const std::string file = roomCardFile(roomID, lit);
    // With room 6 current, rooms 2 to 10 are loaded at once, and room 11 only if its card is
    // already in the cache.
    const bool atHand = std::abs(roomID - currentRoomID()) <= kNearRooms || textures().find(file);
    for (Sprite* sprite : sprites)
        if (!atHand || !sprite->setPicture(file)) sprite->setPicture(roomCardFile(standIn, lit));
    if (atHand) return;

    VLImageHelper::sharedInstance()->loadImageAsync(file, this, [this, sprites, file](Image* image) {
        if (!image) return;
        Texture* texture = textures().add(*image, files::fullPath(file));
        for (Sprite* sprite : sprites) sprite->setTexture(texture);
        // The dialog may have gone, and with it whoever would take the card out of the cache.
        if (!isRunning()) textures().remove(texture);
    });
}

void RoomTableCell::addName() {
    bgSprite->addChildAt(frameSprite("ChooseRoomAlert/flag.png"), mirroredIn(bgSprite, px(1296, 651)))
        ->setFlippedX(isRightToLeft());
    bgSprite->addChildAt(
        localizedLabel(format("RoomName-room%d", roomID),
                       {.size = nameSizeOf(roomID), .outline = {{kViolet, px(5)}}, .fitWidth = px(420)}),
        mirroredIn(bgSprite, px(1300, 664)));
}

void RoomTableCell::addProgress(const RoomData& room) {
    const int bought = room.getCurrentBuyedSlot(false);
    const int total = room.getRoomCfg() ? static_cast<int>(room.getRoomCfg()->getAllSlots().size()) : 0;
    // Nothing is shown for a finished room, nor for one without a configuration, whose total is 0.
    // With 3 of 12 slots bought, the label reads "3/12".
    if (bought >= total) return;
    const float middle = bgSprite->getWidth() / 2;
    bgSprite->addChildAt(frameSprite("ChooseRoomAlert/num_bg.png"), {middle, px(137)});
    bgSprite->addChildAt(numberLabel(format("%d/%d", bought, total), {.size = px(86), .outline = {{kViolet, px(3)}}}),
                         {middle + px(50), px(142)});
}

void RoomTableCell::addMarks(bool isOpen) {
    // The current room is left out, as the player is already there.
    const bool canBuyHere = roomID != currentRoomID() && roomID == career().getBuilding(buildingID)->getMaxCanBuyRoom();
    if (isOpen && (canBuyHere || roomID == career().getShowRoomReddot())) {
        Armature* mark = UIAnimationLoader::sharedInstance()->getArmature(UIAnimationID::ReddotLightEffect);
        UIAnimationLoader::playArmature(mark, "LivesVideoReminder", false, true);
        bgSprite->addChildAt(mark, mirroredIn(bgSprite, {px(60), bgSprite->getHeight()}));
    }

    const auto isForThisRoom = [this](const auto& item) { return item->getRoomID() == roomID; };
    // This mark does not depend on the room being open, unlike the one above, and both can show at
    // once.
    if (std::ranges::any_of(DataManager::currentUser()->getSendingBuildItems(), isForThisRoom))
        bgSprite->addChildAt(frameSprite("BuildMainLayer/ChooseItem/reddot.png"), mirroredIn(bgSprite, px(60, 750)));
}

void RoomTableCell::chooseAction() {
    if (roomID == currentRoomID()) {
        // The callback is set after the cell has been made, so it may be empty.
        if (closeCallback) closeCallback();
        return;
    }
    // Cleared before enterRoom(), which saves the user data, so that the change is part of that
    // save. Entering another room leaves the mark where it is.
    if (career().getShowRoomReddot() == roomID) career().setShowRoomReddot(0);
    // The button exists only on open rooms, so the building holds this room.
    enterRoom(career().getBuilding(buildingID)->getRoom(roomID));
}

}  // namespace game
