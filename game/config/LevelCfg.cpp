/*
 * Loads a level from its record, notes what its pages contain, totals the guests' targets and
 * writes the level back. While loading, each page is added and then scanned by Contents::notePage,
 * which passes tiles, main pieces and spreads to their own note methods. Writing changes the level
 * as well: maltose targets are recomputed from the boards, and each page shrinks its sizes to its
 * tiles as it is written.
 */
#include "game/config/LevelCfg.h"

#include "game/config/CfgValue.h"
#include "game/config/elements/ElementCfgs.h"

namespace game {

namespace {

constexpr int kDefaultLevelMoves = 99;

// Calls visit for each element of one layer of the page, and does nothing when the page has no
// such layer.
template <class Visit>
void forEachElement(const GamePageCfg& page, ElementsLayerType type, Visit visit) {
    const ElementsLayerCfg* layer = page.getElementsLayerCfg(type);
    if (!layer) return;
    for (const auto& [key, element] : layer->getAllElementsDic()) visit(*element);
}

}  // namespace

LevelCfg::LevelCfg(int levelID, VLDictionary* record) : levelID(levelID) {
    if (!record) return;
    const CfgValue in(record);
    in[kCfgKeyLevelLimit].into(moves);
    in[kCfgKeyLevelStartPage].over(startPage);
    in[kCfgKeyLevelType].over(levelType);
    in[kCfgKeyLevelDifficulty].over(levelDifficulty);
    in[kCfgKeyLevelMaxGuestSameTime].into(maxGuestSameTime);
    in[kCfgKeyLevelSearchCandyEffectRate].over(searchCandyEffectRate);

    // Without a star dictionary the three scores keep their initial values.
    if (const CfgValue stars = in[kCfgKeyLevelStar]; stars.dictionary()) {
        stars[kCfgKeyLevelStarScore1].into(oneStarScore);
        stars[kCfgKeyLevelStarScore2].into(twoStarScore);
        stars[kCfgKeyLevelStarScore3].into(threeStarScore);
    }
    for (VLDictionary* pageRecord : in[kCfgKeyLevelGamePages].entryRecords()) {
        const auto page = makeOwned<GamePageCfg>(pageRecord);
        addPage(page);
        // notePage needs a page with a tiles layer, which the GamePageCfg constructor makes
        // whenever it is given a record.
        contains.notePage(*page);
    }
    for (VLDictionary* role : in[kCfgKeyLevelRoles].itemRecords()) roles.push_back(makeOwned<RoleCfg>(role));
}

void LevelCfg::initWithDefault() {
    levelID = 1;
    moves = kDefaultLevelMoves;
    startPage = 1;
    auto* page = make<GamePageCfg>();
    page->initWithDefault();
    // The only page takes the number of the start page, so that the level has a page to begin on.
    page->setPage(startPage);
    addPage(page);
}

// Adds one page's findings to those of the pages before it. The flags are only ever OR-ed, so a
// later page cannot clear what an earlier one set. Picnics, ice sticks and boards are judged by
// whether their layer exists, without looking at its elements.
void LevelCfg::Contents::notePage(const GamePageCfg& page) {
    for (const auto& [key, tile] : page.getTilesLayerCfg()->getAllTileCfgsDic()) noteTile(*tile);
    forEachElement(page, ElementsLayerType::Candy, [this](const ElementCfg& piece) { notePiece(piece); });
    forEachElement(page, ElementsLayerType::Jam, [this](const ElementCfg& spread) { noteSpread(spread); });
    picnic |= page.getElementsLayerCfg(ElementsLayerType::Picnic) != nullptr;
    iceStick |= page.getElementsLayerCfg(ElementsLayerType::IceSticks) != nullptr;
    board |= page.getElementsLayerCfg(ElementsLayerType::BoardRight) != nullptr ||
             page.getElementsLayerCfg(ElementsLayerType::BoardBottom) != nullptr;
}

void LevelCfg::Contents::noteTile(const TileCfg& tile) {
    // A coordinate of -1 stands for no link; any one of the four that differs marks the level as
    // having portals.
    portal |= tile.getEnterTileRow() != -1 || tile.getEnterTileCol() != -1 || tile.getExitTileRow() != -1 ||
              tile.getExitTileCol() != -1;
    // Straight down, in and out, is the plain flow. A tile entered downwards but left sideways
    // already counts.
    windTile |= tile.getInDirection() != Direction::Down || tile.getOutDirection() != Direction::Down;
    conveyor |= tile.getConveyType() != ConveyType::None;
}

void LevelCfg::Contents::notePiece(const ElementCfg& piece) {
    const ElementType type = piece.getElementType();
    // The lock is checked whatever the piece's type, unlike the flags below, which each depend on
    // one type.
    lock |= piece.getLockLevel() > 0;
    sryup |= type == ElementType::Sryup;
    nut |= type == ElementType::Nut;
    balloon |= type == ElementType::Balloon;
    giftBox |= type == ElementType::GiftBox;
    wool |= type == ElementType::Wool;
    tie |= type == ElementType::Tie;
    umbrella |= type == ElementType::Umbrella;
    if (type == ElementType::Sryup) {
        // The barrier state exists only on the syrup subclass, hence the cast; a piece that
        // reports the type but is another class leaves the flag as it was.
        if (const auto* syrup = dynamic_cast<const SryupCfg*>(&piece)) frozen |= syrup->getIsBarrier();
    } else if (type == ElementType::Hat) {
        if (const auto* hat = dynamic_cast<const HatCfg*>(&piece))
            hats.emplace(hat->getElementColor(), hat->getIsCol());
    }
}

void LevelCfg::Contents::noteSpread(const ElementCfg& spread) {
    jam |= spread.getElementType() == ElementType::Jam;
    ice |= spread.getElementType() == ElementType::Ice;
    butter |= spread.getElementType() == ElementType::Butter;
}

std::map<TargetCollectType, int> LevelCfg::getAllTargetItemMap() const {
    std::map<TargetCollectType, int> totals;
    for (const auto& role : roles) {
        // Guests without a target item are passed over. The others add up by type, starting from
        // 0: two guests who want 10 and 15 of the same type give 25.
        if (const auto* item = role->getTargetItemCfg()) totals[item->getCollectType()] += item->getCollectTargetNum();
    }
    return totals;
}

// Sets maltose targets to what the boxes of all pages can spray. Each maltose box in a main layer
// adds kSprayedCells, so three boxes give three times that number. The result overwrites any
// number set before, and is 0 when the level has no box.
void LevelCfg::fitMaltoseTargets() {
    int maltose = 0;
    for (const auto& [number, page] : pages) {
        forEachElement(*page, ElementsLayerType::Candy, [&maltose](const ElementCfg& piece) {
            if (piece.getElementType() == ElementType::MaltoseBox) maltose += MaltoseBoxCfg::kSprayedCells;
        });
    }
    for (const auto& role : roles) {
        TargetItemCfg* item = role->getTargetItemCfg();
        if (item && item->getCollectType() == TargetCollectType::Maltose) item->setCollectTargetNum(maltose);
    }
}

VLDictionary* LevelCfg::createCfgDic() {
    // Must come before the role records are made, since it changes the target items that belong to
    // the roles.
    fitMaltoseTargets();

    CfgWriter out;
    out.decimal(kCfgKeyLevelLimit, moves)
        .decimal(kCfgKeyLevelType, levelType)
        .decimal(kCfgKeyLevelMaxGuestSameTime, maxGuestSameTime);
    // These three are written only when they differ from 1, Normal and 0, so a level with the
    // usual values has no entries for them.
    if (startPage != 1) out.decimal(kCfgKeyLevelStartPage, startPage);
    if (levelDifficulty != LevelDifficulty::Normal) out.decimal(kCfgKeyLevelDifficulty, levelDifficulty);
    if (searchCandyEffectRate != 0) out.decimal(kCfgKeyLevelSearchCandyEffectRate, searchCandyEffectRate);

    CfgWriter stars;
    stars.decimal(kCfgKeyLevelStarScore1, oneStarScore)
        .decimal(kCfgKeyLevelStarScore2, twoStarScore)
        .decimal(kCfgKeyLevelStarScore3, threeStarScore);
    std::vector<VLDictionary*> roleRecords;
    for (const auto& role : roles) roleRecords.push_back(role->createCfgDic());
    CfgWriter pageRecords;
    // Writing a page also runs its fitToTiles, so the pages in memory may be smaller afterwards.
    // The entry's key is the number under which the level files the page.
    for (const auto& [number, page] : pages) pageRecords.record(CfgWriter::key(number), page->createCfgDic());

    return out.record(kCfgKeyLevelStar, stars.done())
        .records(kCfgKeyLevelRoles, roleRecords)
        .record(kCfgKeyLevelGamePages, pageRecords.done())
        .done();
}

}  // namespace game
