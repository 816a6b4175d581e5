/*
 * Indexes a page configuration so that its tiles, elements, checkpoint windows and refill rules
 * can be looked up without walking the layers again. The constructor builds the lists and the map
 * by layer and cell, and the queries read them. A view holds a reference and plain pointers into
 * the configuration, which must therefore outlive it.
 */
#include "tools/gametool/levels/PageView.h"

#include <algorithm>
#include <set>

#include "game/config/LevelCfg.h"
#include "game/config/elements/ElementCfgs.h"

namespace gametool {

using namespace game;

PageView::PageView(const GamePageCfg& page) : cfg(page) {
    for (const auto& [key, tile] : page.getTilesLayerCfg()->getAllTileCfgsDic()) {
        if (tile->getTileType() != TileType::Hole) tiles.push_back(tile.get());
    }
    for (const auto& [type, layer] : page.getAllElementsLayerCfgs()) {
        for (const auto& [key, element] : layer->getAllElementsDic()) {
            elements.push_back(element.get());
            // An element is entered under each cell it occupies, so one that covers four cells is
            // found from all four.
            for (const Cell cell : element->getOccupiedTiles()) occupants[{type, cell}] = element.get();
        }
    }
    // The loop runs over a copy, because push_back on the list being walked would invalidate its
    // iterators. Contents are added one level deep and get no entry in occupants, so elementAt
    // finds the container instead.
    for (const ElementCfg* element : std::vector(elements)) {
        for (const ElementCfg* inside : contentsOf(*element)) elements.push_back(inside);
    }
    for (const auto& [index, checkpoint] : page.getAllCheckpointCfgs()) {
        windows.push_back(
            {{checkpoint->getStartRow(), checkpoint->getStartCol()}, page.getGameAreaRow(), page.getGameAreaCol()});
    }
}

const TileCfg* PageView::tileAt(Cell cell) const {
    if (!Window{{}, cfg.getRowSum(), cfg.getColSum()}.holds(cell)) return nullptr;
    const TileCfg* tile = cfg.getTilesLayerCfg()->getTileCfg(GameKey::getKey(cell));
    return tile && tile->getTileType() != TileType::Hole ? tile : nullptr;
}

const ElementCfg* PageView::elementAt(Cell cell, ElementsLayerType layer) const {
    const auto found = occupants.find({layer, cell});
    return found == occupants.end() ? nullptr : found->second;
}

std::vector<const SpecialRepairCfg*> PageView::refillRules() const {
    std::vector<const SpecialRepairCfg*> rules{cfg.getSpecialRepairCfg()};
    for (const TileCfg* tile : tiles) rules.push_back(tile->getSpecialRepairCfg());
    // The page or a tile may have no rule; dropping the nulls lets callers such as refills()
    // dereference each entry.
    std::erase(rules, nullptr);
    return rules;
}

bool PageView::refills(SpecialRepairType type) const {
    return std::ranges::any_of(refillRules(), [type](const auto* rule) { return rule->getRepairMinRate(type) > 0; });
}

std::vector<const ElementCfg*> contentsOf(const ElementCfg& element) {
    std::vector<const ElementCfg*> contents;
    if (const auto* syrup = dynamic_cast<const SryupCfg*>(&element); syrup && syrup->getElementInside()) {
        contents.push_back(syrup->getElementInside());
    }
    if (const auto* box = dynamic_cast<const GiftBoxCfg*>(&element)) {
        for (const auto& gift : box->getAllElementsInside()) contents.push_back(gift.get());
    }
    return contents;
}

std::vector<PageView> pagesOf(const LevelCfg& level) {
    std::vector<PageView> pages;
    std::set<int> seen;
    const GamePageCfg* page = level.getGamePageCfg(level.getStartPage());
    // The insert fails for a page number already seen, which ends the loop: 1, 2, 1 gives pages 1
    // and 2. A null page ends it too.
    for (; page && seen.insert(page->getPage()).second; page = level.getGamePageCfg(page->getNextPage())) {
        pages.emplace_back(*page);
    }
    return pages;
}

}  // namespace gametool
