/*
 * Sets up one run of a level and answers the questions play asks of it: whether a checkpoint may
 * be left, which targets are open and whether the shop girl may praise. Construction copies the
 * basics from the level record, then builds guests and pages from its configuration. Guests live
 * in one full list, and those on stage are also held in a map by position. Checkpoint tests look
 * at the current page, while target tests look at the guests.
 */
#include "game/data/level/GameData.h"

#include <algorithm>
#include <set>

#include "engine/core/Clock.h"
#include "game/config/LevelCfg.h"
#include "game/data/level/elements/CoverData.h"
#include "game/data/player/ConstantRes.h"
#include "game/data/player/LevelData.h"
#include "game/platform/TAEvents.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {

namespace {

// The shop girl is ready to praise again after this many seconds, or after more than this many clears.
constexpr double kGirlBusyTime = 5.0;
// The comparison is strict, so the fifth counted clear is the one that makes her ready.
constexpr int kGirlBusyCount = 4;

// Judges the playable cells of the current window. An empty cell still passes if the collected
// element is a jam from that very cell; a missing layer fails.
bool isJamEverywhere(const GamePageData& page, const ElementData* collected) {
    const ElementsLayerData* spreads = page.getElementsLayerData(ElementsLayerType::Jam);
    if (!spreads) return false;
    bool everywhere = true;
    spreads->forEachCurCell([&](int row, int col) {
        // This leaves the lambda for one cell, not the whole walk, which is why the result is kept
        // in a flag.
        if (!page.getTilesLayerData()->getPlayableTile(row, col)) return;
        const ElementData* spread = spreads->getElementData(row, col);
        if (!spread && collected && collected->getCell() == Cell{row, col}) spread = collected;
        if (!spread || spread->getElementType() != ElementType::Jam) everywhere = false;
    });
    return everywhere;
}

bool isCherry(const ElementData* element) {
    const auto* syrup = elementCast<SryupData>(element);
    return syrup && syrup->getHasCherry();
}

bool isIceStick(const ElementData* element) { return element->getElementType() == ElementType::IceStick; }

// A missing layer counts as having none left. The collected element is skipped by identity, as it
// may still be in the layer while it is being cleared.
bool isNoneLeft(const ElementsLayerData* layer, bool (*isWanted)(const ElementData*), const ElementData* collected) {
    return !layer ||
           !layer->anyInCurArea([&](const ElementData* element) { return element != collected && isWanted(element); });
}

}  // namespace

GameData::GameData(LevelData* record, TAEventLevel* attempt)
    : currentGamePageMaxSpeed(px(1500.0f, VLResolutionType::R1620x2880)),
      currentGamePageAcc(ConstantRes::getGamePageMoveAcceleration()) {
    initWithLevelData(record, attempt);
}

void GameData::initWithLevelData(LevelData* record, TAEventLevel* attempt) {
    levelData = record;
    event = attempt;
    gameStatus = GameStatus::Playing;
    if (!record) return;
    levelID = record->getLevelID();
    // Kept apart from the record, whose stars a win raises, so that the win can still tell a first
    // success from a replay.
    originLevelStar = record->getLevelStars();

    const LevelCfg* cfg = getLevelCfg();
    // Without a configuration the run keeps zero moves and has no guests or pages.
    if (!cfg) return;
    moves = cfg->getMoves();
    buildGuests(*cfg);
    buildPages(*cfg);
}

const LevelCfg* GameData::getLevelCfg() const { return levelData ? levelData->getLevelCfg() : nullptr; }

void GameData::buildGuests(const LevelCfg& cfg) {
    for (RoleCfg* roleCfg : cfg.getRoleCfgs()) allRoles.push_back(makeOwned<RoleData>(roleCfg));

    for (RoleData* guest : allRoles) {
        const int position = static_cast<int>(currentRoleDatas.size());
        const ConditionCfg* entering = guest->getRoleCfg()->getEnterConditionCfg();
        // Stops at the first guest who doesn't fit or has an entry condition, so those on stage
        // are an unbroken run from the front. With room for two and three unconditional guests,
        // positions 0 and 1 are filled.
        if (position >= cfg.getMaxGuestSameTime() || (entering && entering->getConditionNum() > 0)) break;
        currentRoleDatas[position] = guest;
    }
}

// All pages are stored before numbering starts, because the numbering follows next-page links,
// which needn't match the map's order.
void GameData::buildPages(const LevelCfg& cfg) {
    for (const auto& [number, pageCfg] : cfg.getAllGamePageCfgs()) {
        allGamePages[pageCfg->getPage()] = makeOwned<GamePageData>(pageCfg.get());
    }

    std::set<int> numbered;
    int checkpointsBefore = 0;
    GamePageData* page = getGamePageData(cfg.getStartPage());
    // The set ends the walk if the links lead back to a page already numbered.
    for (; page && numbered.insert(page->getPage()).second; page = getGamePageData(page->getNextPage())) {
        page->setStartCheckpointIndex(checkpointsBefore);
        checkpointsBefore += static_cast<int>(page->getAllCheckpointDic().size());
        // Indexes run on across pages and the end is inclusive: pages with 2 and 3 checkpoints get
        // 0 to 1 and 2 to 4.
        page->setEndCheckpointIndex(checkpointsBefore - 1);
        page->resetCheckpointIndex();
    }
}

GamePageData* GameData::getGamePageData(int page) const {
    const auto found = allGamePages.find(page);
    return found == allGamePages.end() ? nullptr : found->second.get();
}

bool GameData::isTimeToGoToNext(const ElementData* collected) {
    const GamePageData* page = getCurrentGamePageData();
    const CheckpointData* checkpoint = page ? page->getCurCheckpointData() : nullptr;
    const ConditionCfg* condition = checkpoint ? checkpoint->getLeaveConditionCfg() : nullptr;
    if (!condition) return false;

    switch (condition->getConditionType()) {
        case ConditionType::GuestLeft: return takeGuestLeft(condition->getConditionNum());
        case ConditionType::JamEverywhere: return isJamEverywhere(*page, collected);
        case ConditionType::NoCherryLeft:
            return isNoneLeft(page->getElementsLayerData(ElementsLayerType::Candy), isCherry, collected);
        case ConditionType::NoIceStickLeft:
            return isNoneLeft(page->getElementsLayerData(ElementsLayerType::IceSticks), isIceStick, collected);
        default: return false;
    }
}

// Succeeds once per departure, because success uses up the guest's flag. A position outside the
// list gives false.
bool GameData::takeGuestLeft(int position) {
    const int count = static_cast<int>(allRoles.size());
    RoleData* guest = position >= 0 && position < count ? allRoles[position].get() : nullptr;
    if (!guest || !guest->getJustLeave()) return false;

    // The guests before this one's index must be finished too: index 2 checks guests 0 and 1,
    // index 0 checks nobody. The clamp keeps the range inside the list.
    const auto earlierEnd = allRoles.begin() + std::clamp(guest->getRoleCfg()->getIndex(), 0, count);
    if (!std::all_of(allRoles.begin(), earlierEnd, [this](const RoleData* other) { return other->isFinished(this); }))
        return false;
    // Cleared after the checks above, so a departure that comes too early is still there for a
    // later call.
    guest->setJustLeave(false);
    return true;
}

// The map is ordered, so when two guests want the same kind, the one with the lower position is
// served first.
TargetItemData* GameData::getCurrentTargetItem(TargetCollectType type) const {
    for (const auto& [position, guest] : currentRoleDatas) {
        TargetItemData* target = guest->getTargetItem();
        if (target && target->getTargetCollectType() == type && !target->isFinished(this)) return target;
    }
    return nullptr;
}

std::map<TargetCollectType, int> GameData::getAllUnfinishedTargetItemMap() const {
    std::map<TargetCollectType, int> left;
    for (const RoleData* guest : allRoles) {
        const TargetItemData* target = guest->getTargetItem();
        // Guests who want the same kind are added together.
        if (target && !target->isFinished(this)) left[target->getTargetCollectType()] += target->getLeftNum();
    }
    return left;
}

// A guest without a target counts as finished, and so does an empty guest list.
bool GameData::allRolesFinished() const {
    return std::ranges::all_of(
        allRoles, [this](const RoleData* guest) { return !guest->getTargetItem() || guest->isFinished(this); });
}

// A repeat of either the clearer or the group is enough to skip the clear. A null clearer and the
// no-group value are not recorded, so neither blocks later clears. Three different clearers in
// group 7 thus add one.
void GameData::addGirlBusyCount(int groupID, ClearableElementData* clearer) {
    if (std::ranges::count(girlBusyElements, clearer, &RefPtr<ClearableElementData>::get) > 0) return;
    if (std::ranges::count(girlBusyGroupIDs, groupID) > 0) return;
    ++girlBusyCount;
    if (clearer) girlBusyElements.emplace_back(clearer);
    if (groupID != ClearableElementData::kNoGroup) girlBusyGroupIDs.push_back(groupID);
}

// Restarts both the count and the clock; the recorded groups and clearers are cleared separately.
void GameData::resetGirlBusyCount() {
    girlBusyCount = 0;
    girlBusyStartTime = clocks::wall();
}

bool GameData::checkCanPlayGirlBusy() const {
    return clocks::wall() - girlBusyStartTime > kGirlBusyTime || girlBusyCount > kGirlBusyCount;
}

void GameData::resetGirlBusyAddedRecord() {
    girlBusyElements.clear();
    girlBusyGroupIDs.clear();
}

}  // namespace game
