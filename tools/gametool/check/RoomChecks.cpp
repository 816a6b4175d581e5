// What the home takes for granted of its rooms and stories.

#include <algorithm>
#include <bit>
#include <set>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "game/config/ConfigConstants.h"
#include "game/config/DataConfig.h"
#include "game/config/RoomCfg.h"
#include "game/config/ScenarioCfg.h"
#include "game/data/player/PlayerConstants.h"
#include "tools/gametool/check/Check.h"
#include "vantrel2d/service/VLResValues.h"

namespace gametool {
namespace {

using namespace game;

// The upper limit for the prices of all slots in all rooms together, compared in `checkRooms`.
constexpr int kSilverPaidInAll = 936'600;
constexpr int kStoryCount = 30;
constexpr int kSlotStory = 6;
constexpr int kStoryPictureZ = 99;
constexpr int kCatStep = 13;
constexpr int kCinema = 10;
constexpr int kPopcornSlot = 10;
// The limit also keeps `BuildOrders` workable: slot numbers serve as bits of an `unsigned`, and
// each further slot can multiply the states to walk.
constexpr int kMostSlots = 16;
/// Where a slot's button is clear of the bars at the top and the bottom.
constexpr Rect kReachable(150, 1350, 3720, 1700);
/// The preview shows the buttons of all slots at once.
constexpr float kButtonPitch = 220;

// For "ScenarioText" this reads Text/ScenarioText/ScenarioText-En.plist. Only the English table is
// looked at, so a text missing from another language is not noticed.
Value englishTable(const std::string& name) { return plist::read("Text/" + name + "/" + name + "-En.plist"); }

// Rooms 1 to 4 give stories 1, 4, 5 and 7, room 10 gives 13 and room 11 gives 15. The numbers
// passed over are 2, 3, 6 and 14; 6 is the one that a slot brings.
int openingStoryOf(int room) { return room == 1 ? 1 : room <= 3 ? room + 2 : room <= kCinema ? room + 3 : room + 4; }

/// For each slot, how many slots can be furnished once it is: every order that a player may take is walked.
class BuildOrders {
public:
    explicit BuildOrders(const RoomCfg& room) : room(room) { walk(0, 0); }

    // A slot that no order reaches gets an empty set here, which `checkSlot` reports as never
    // opening.
    const std::set<int>& stepsOf(int slot) { return steps[slot]; }

private:
    // The slot number is the bit number, so it must be smaller than the width of `unsigned`.
    // `hasOrderlySlots` has to pass before a walk is started.
    static unsigned bit(int slot) { return 1u << slot; }

    // Both sets come by value: what one branch opens or furnishes is not seen by the next, which
    // starts from the same state.
    void walk(unsigned opened, unsigned furnished) {
        for (const auto& [id, slot] : room.getAllSlots()) {
            // A slot is ready when it waits for none or when the one it waits for is furnished. It
            // opens only while fewer than the allowed number stand open and unfurnished, counted
            // afresh for each slot. Setting the bit of a slot that is already open changes
            // nothing.
            const bool isReady = slot->getPreSlotID() == 0 || (furnished & bit(slot->getPreSlotID()));
            if (isReady && std::popcount(opened & ~furnished) < kMaxRoomBuildSlotCount) opened |= bit(id);
        }
        // Different orders can meet in one state, such as slot 1 then 2 and slot 2 then 1. From
        // there on they are the same, so the state is walked once. Without this the walk would
        // grow with the number of orders instead of the number of states.
        if (!seen.emplace(opened, furnished).second) return;
        for (const auto& [id, slot] : room.getAllSlots()) {
            if (!(opened & ~furnished & bit(id))) continue;
            // The step counts this slot too: with three furnished before it, it is the fourth.
            steps[id].insert(std::popcount(furnished) + 1);
            walk(opened, furnished | bit(id));
        }
    }

    const RoomCfg& room;
    std::set<std::pair<unsigned, unsigned>> seen;
    std::map<int, std::set<int>> steps;
};

// Checks one room: its story and pictures, then its bonuses, then its slots. The slots come last
// because their checks need the numbering that `hasOrderlySlots` establishes. An object serves for
// one run only, since it remembers the item ids it has met and would call them all repeated in a
// second.
class RoomCheck {
public:
    RoomCheck(const RoomCfg& room, const Value& texts, const Findings& findings)
        : room(room),
          id(room.getRoomID()),
          slotCount(std::ssize(room.getAllSlots())),
          texts(texts),
          findings(findings),
          folder(format("720P-R/Build/Career/Building%d/Room%d/", room.getBelongBuildingID(), id)),
          avatars(plist::read(folder + "AvatarPack0.plist")["frames"]),
          buttons(plist::read("720P/Build/BuildMainLayer.plist")["frames"]) {}

    void run() {
        findings.require(room.getOpenScenerio() == openingStoryOf(id),
                         format("its story must be %d", openingStoryOf(id)));
        requireText(findings, format("RoomName-room%d", id));
        requirePicture(findings, folder + "Design.webp");
        requirePicture(findings, format("720P-R/AlertLayer/Build/room%d.webp", id));
        requirePicture(findings, format("720P-R/AlertLayer/Build/room_dark%d.webp", id));
        for (const auto& [itemID, item] : room.getAllDefaultBuildItems()) checkItem(*item, findings);
        checkBonuses();

        // The rest relies on this numbering: the walk uses slot ids as bits, and `checkFirstRoom`
        // fetches slot 1 without asking whether it exists.
        if (!findings.require(
                hasOrderlySlots(),
                format("it needs 12 to %d slots, numbered from 1 and waiting only for each other", kMostSlots)))
            return;
        BuildOrders orders(room);
        for (const auto& [slotID, slot] : room.getAllSlots())
            checkSlot(*slot, orders.stepsOf(slotID), findings.in(format("slot %d", slotID)));
        if (id == 1) checkFirstRoom();
        if (id == kCinema) {
            // Only the cinema has this rule: some slot must name slot 10 as the one it waits for.
            const auto followsPopcorn = [](const auto& entry) { return entry.second->getPreSlotID() == kPopcornSlot; };
            findings.require(std::ranges::any_of(room.getAllSlots(), followsPopcorn), "a slot must wait for slot 10");
        }
    }

private:
    // The ids are keys and thus differ, so if all of them lie between 1 and the number of slots,
    // none is left out. Slots that wait for themselves or in a ring pass here; they come to light
    // when `BuildOrders` finds no step for them.
    bool hasOrderlySlots() const {
        return slotCount >= 12 && slotCount <= kMostSlots &&
               std::ranges::all_of(room.getAllSlots(), [&](const auto& entry) {
                   const int before = entry.second->getPreSlotID();
                   return entry.first >= 1 && entry.first <= slotCount && before >= 0 && before <= slotCount;
               });
    }

    // Bonuses are keyed by the number of slots furnished, not by slot id, which is why they are
    // compared with the steps from `BuildOrders`.
    bool isBonusStep(int step) const { return room.getAllRewards().contains(step); }

    void requireText(const Findings& place, const std::string& key) const {
        // A text that is there but empty is reported just like a missing one.
        place.require(!texts[key].asString().empty(), "there is no text \"" + key + "\"");
    }

    static void requirePicture(const Findings& place, const std::string& path) {
        place.require(files::exists(path), "there is no picture " + path);
    }

    void checkBonuses() const {
        findings.require(isBonusStep(slotCount),
                         "the last slot must bring a bonus, or the next room is never announced");
        // With 14 slots, a bonus at step 15 could never be reached.
        for (const auto& [step, rewards] : room.getAllRewards()) {
            const auto isAllowed = [](const RewardCfg* reward) {
                // Reward types are compared by number: 1 to 9 may be given, except 6.
                const int type = static_cast<int>(reward->getType());
                return reward->getCount() > 0 && type >= 1 && type <= 9 && type != 6;
            };
            findings.in(format("bonus %d", step))
                .require(
                    step >= 1 && step <= slotCount && rewards.size() <= 3 && std::ranges::all_of(rewards, isAllowed),
                    "it must be within reach and hold one to three boosters, lives or coins");
        }
    }

    void checkItem(const BuildItemCfg& item, const Findings& place) {
        const int itemID = item.getBuildItemID();
        // `insert` tells whether the id is new. The set lasts for the whole room, so default items
        // and those of all slots share one range of ids, while another room may use the same ids
        // again.
        place.require(itemID != 0 && itemIDs.insert(itemID).second,
                      format("the item id %d is 0 or used twice", itemID));
        place.require(item.getZOrder() < kStoryPictureZ, format("item %d would cover the buttons", itemID));
        requirePicture(place, folder + format("%d.webp", itemID));
    }

    void checkSlot(const SlotCfg& slot, const std::set<int>& steps, const Findings& place) {
        place.require(!steps.empty(), "it never opens");
        place.require(slot.getUnlockSilver() > 0, "it has no price");
        // The limits go through `px` before they are compared with the position, as does the pitch
        // in `checkButtonIsClear`.
        place.require(px(kReachable).contains(slot.getSlotPos(nullptr)),
                      "its button lies under the bars or off the room");
        checkButtonIsClear(slot, place);
        place.require(!buttons[format("BuildMainLayer/SlotButton/type_%d.png", slot.getSlotType())].isNull(),
                      format("there is no button for its type %d", slot.getSlotType()));
        requireText(place, slot.getNameTextKey());

        // A default item is optional and needs no icon; only the items of the choice below are
        // looked up among the avatars.
        if (slot.getDefaultItem()) checkItem(*slot.getDefaultItem(), place);
        for (const auto& [itemID, item] : slot.getAllBuildItem()) {
            checkItem(*item, place);
            place.require(!avatars[format("AvatarPack0/avatar_%d.png", itemID)].isNull(),
                          format("item %d has no icon", itemID));
        }
        checkChoice(slot, place);

        // A story comes from the slot's own scenario or, for slot 10 of the cinema, without one
        // being set, so that case is named here.
        const bool bringsStory = slot.getScenarioID() != 0 || (id == kCinema && slot.getSlotID() == kPopcornSlot);
        // One unlucky order is enough to fail. A slot that can be furnished as step 4, 5 or 6 is
        // reported if step 5 brings a bonus.
        place.require(!bringsStory || std::ranges::none_of(steps, [&](int step) { return isBonusStep(step); }),
                      "it can be furnished on a bonus step, which skips its story");
    }

    void checkButtonIsClear(const SlotCfg& slot, const Findings& place) const {
        for (const auto& [otherID, other] : room.getAllSlots()) {
            // Only slots with a lower id are compared, so each pair is measured once and reported
            // at the higher one. This relies on the slots coming in ascending order.
            if (otherID >= slot.getSlotID()) break;
            place.require(slot.getSlotPos(nullptr).distance(other->getSlotPos(nullptr)) >= px(kButtonPitch),
                          format("its button touches that of slot %d", otherID));
        }
    }

    void checkChoice(const SlotCfg& slot, const Findings& place) const {
        // Writes one letter for each item, in the order of the slot's list, so that number, order
        // and kind are compared in one go. Free, free, paid gives "ffp", which passes; "pff" and
        // "ff" do not. An item obtained in any other way becomes "?", which no rule accepts.
        std::string choice;
        for (const auto& [itemID, item] : slot.getAllBuildItem()) {
            choice += item->getBuildItemGetType() == BuildItemGetType::Free       ? 'f'
                      : item->getBuildItemGetType() == BuildItemGetType::Purchase ? 'p'
                                                                                  : '?';
        }
        // The order of the cases matters: a slot with this story follows its rule even if it is
        // the first slot of room 1.
        if (slot.getScenarioID() == kSlotStory) {
            place.require(choice == "f", "a slot that confirms itself has one free item");
        } else if (id == 1 && slot.getSlotID() == 1) {
            place.require(choice == "fff", "the tutorial's slot has three free items");
        } else {
            place.require(choice == "ffp" || choice == "fpf",
                          "it needs three items, the first free and exactly one paid");
        }
    }

    void checkFirstRoom() const {
        const SlotCfg& first = *room.getAllSlots().at(1);
        const auto& items = first.getAllBuildItem();
        findings.require(first.getSlotType() == 1 && first.getUnlockSilver() == kStartingSilver &&
                             first.getScenarioID() == 0 && first.getNameTextKey() == "BuildItemName-Paper" &&
                             items.contains(6) && items.contains(7) && items.contains(8),
                         "slot 1 must be the tutorial's wallpaper: type 1, 600 silver, items 6, 7 and 8, no story");
        // Room 1 must have at least 14 slots, where other rooms may do with 12.
        findings.require(slotCount > kCatStep && !isBonusStep(kCatStep),
                         "the cat needs a 13th slot that is not the last and brings no bonus");
        findings.require(!isBonusStep(1), "the tutorial's slot must bring no bonus");
    }

    const RoomCfg& room;
    // Members are initialised in the order in which they are declared: `folder` needs `id`, and
    // `avatars` needs `folder`. Moving one of them up would make it read a value not yet set.
    const int id;
    const int slotCount;
    // Borrowed from `checkRooms`, which reads the table once for all rooms and must keep it while
    // the check runs.
    const Value& texts;
    const Findings findings;
    const std::string folder;
    const Value avatars;
    const Value buttons;
    std::set<int> itemIDs;
};

void checkRooms(const Findings& findings) {
    const Value texts = englishTable("UIGameText");
    int silver = 0;
    int storySlots = 0;
    for (int id = 1; id <= kGameTotalRoomNum; ++id) {
        const Findings file = findings.in(format("rooms/%02d-*.room", id));
        const RoomCfg* room = DataConfig::shareInstance()->getRoomCfg(id);
        // A room that is not there adds nothing to the sums, so the totals below cover only the
        // rooms that were found.
        if (!file.require(room, "it has not been baked")) continue;
        RoomCheck(*room, texts, file).run();
        for (const auto& [slotID, slot] : room->getAllSlots()) {
            silver += slot->getUnlockSilver();
            // Adds 1 for a slot with the story and 0 for another. The sum runs over all rooms
            // because exactly one slot in the whole game may bring it.
            storySlots += slot->getScenarioID() == kSlotStory;
        }
    }
    findings.in("rooms").require(silver <= kSilverPaidInAll,
                                 format("they cost %d silver, more than the game pays", silver));
    findings.in("rooms").require(storySlots == 1, "exactly one slot must bring story 6");
}

void checkStoryStep(const ScenarioStepCfg& step, const Value& texts, const Findings& place) {
    place.require(!texts[step.getTextKey()].asString().empty(), "there is no text \"" + step.getTextKey() + "\"");
    // In the order of the focus values.
    const std::pair<int, int> cast[] = {{step.getRightRole(), step.getRightRoleIndex()},
                                        {step.getLeftRole(), step.getLeftRoleIndex()},
                                        {step.getRightRole2(), step.getRightRole2Index()},
                                        {step.getLeftRole2(), step.getLeftRole2Index()}};
    // The focus is used as an index: 0 is the right role, 1 the left, 2 and 3 the second right and
    // left. A negative focus turns into a huge number and fails the bound, which must be tested
    // before the array is read. Role 0 is an empty place, and an empty place cannot speak.
    const auto speaker = static_cast<std::size_t>(step.getFocus());
    place.require(speaker < std::size(cast) && cast[speaker].first != 0, "nobody speaks");
    for (const auto& [role, picture] : cast) {
        if (role == 0) continue;
        place.require(!texts[format("role_name%d", role)].isNull(), format("role %d has no name", role));
        const Value sheet = plist::read(format("720P-R/Scenario/Role%d.plist", role));
        // The picture is looked up by role and number: role 3 with picture 2 needs the frame
        // "Role3/2.png".
        place.require(!sheet["frames"][format("Role%d/%d.png", role, picture)].isNull(),
                      format("role %d has no picture %d", role, picture));
    }
}

void checkStories(const Findings& findings) {
    const Value texts = englishTable("ScenarioText");
    for (int id = 1; id <= kStoryCount; ++id) {
        const Findings place = findings.in("Config/Scenario.plist").in(format("story %d", id));
        const ScenarioCfg* story = DataConfig::shareInstance()->getScenarioCfg(id);
        if (!place.require(story && !story->getAllSteps().empty(), "it is missing or empty")) continue;
        int expected = 1;
        for (const auto& [number, step] : story->getAllSteps()) {
            // `expected` moves on even after a mismatch, so one gap is reported at every later
            // step: with 1, 2, 4 and 5, both 4 and 5 are named.
            place.require(number == expected++, "its steps are not numbered from 1 without gaps");
            checkStoryStep(*step, texts, place.in(format("step %d", number)));
        }
    }
}

// These objects hand the two functions over when they are constructed, before anything in this
// file is called. The name is given along with the function.
const RegisteredCheck kRooms("rooms", checkRooms);
const RegisteredCheck kStories("stories", checkStories);

}  // namespace
}  // namespace gametool
