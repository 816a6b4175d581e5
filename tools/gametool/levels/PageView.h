#pragma once

#include <vector>

#include "game/config/GamePageCfg.h"
#include "game/config/elements/ElementCfg.h"

namespace game {
class LevelCfg;
}

namespace gametool {

/// The part of a page that is played at one checkpoint.
struct Window {
    game::Cell topLeft;
    int rows = 0;
    int cols = 0;

    bool holds(game::Cell cell) const {
        return cell.row >= topLeft.row && cell.row < topLeft.row + rows && cell.col >= topLeft.col &&
               cell.col < topLeft.col + cols;
    }
};

template <class Cfg>
game::Cell cellOf(const Cfg& cfg) {
    return {cfg.getRow(), cfg.getCol()};
}

/// A page's configuration, arranged for asking what is where.
class PageView {
public:
    explicit PageView(const game::GamePageCfg& page);

    /// Null for a hole, and outside the page.
    const game::TileCfg* tileAt(game::Cell cell) const;
    /// The element of a layer that fills or covers the cell, or null.
    const game::ElementCfg* elementAt(game::Cell cell,
                                      game::ElementsLayerType layer = game::ElementsLayerType::Candy) const;
    /// The elements of one class.
    template <class Kind>
    std::vector<const Kind*> all() const {
        std::vector<const Kind*> found;
        for (const game::ElementCfg* element : elements) {
            if (const auto* kind = dynamic_cast<const Kind*>(element)) found.push_back(kind);
        }
        return found;
    }
    /// The refill rules of the page and of its tiles.
    std::vector<const game::SpecialRepairCfg*> refillRules() const;
    bool refills(game::SpecialRepairType type) const;

    const game::GamePageCfg& cfg;
    /// Without the holes.
    std::vector<const game::TileCfg*> tiles;
    /// Of all layers, followed by those inside syrup and gift boxes.
    std::vector<const game::ElementCfg*> elements;
    std::vector<Window> windows;

private:
    std::map<std::pair<game::ElementsLayerType, game::Cell>, const game::ElementCfg*> occupants;
};

/// What an element holds: nothing, unless it is syrup or a gift box.
std::vector<const game::ElementCfg*> contentsOf(const game::ElementCfg& element);

/// The pages in the order of play. A chain that comes back on itself is cut there.
std::vector<PageView> pagesOf(const game::LevelCfg& level);

}  // namespace gametool
