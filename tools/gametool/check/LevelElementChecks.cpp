// What each kind of element needs of its code and of the cells around it.

#include <algorithm>
#include <set>

#include "engine/core/Text.h"
#include "game/config/CellShapes.h"
#include "game/config/elements/ElementCfgs.h"
#include "tools/gametool/check/LevelChecks.h"
#include "tools/gametool/drawing/BoardDrawing.h"
#include "tools/gametool/levels/PageView.h"

namespace gametool {

using namespace game;

namespace {

// `checkShrub` counts a shrub as growing only while its level is below this, so one at level 3
// cannot stand for its group.
constexpr int kFullShrub = 3;
constexpr int kPuzzlePieces = 3;

// A null element belongs to no kind, so the result of a lookup on an empty cell can be passed in
// as it is.
bool isAnyOf(const ElementCfg* element, std::initializer_list<ElementType> kinds) {
    return element && std::ranges::count(kinds, element->getElementType()) > 0;
}

/// Writing a code changes nothing, but goes through the same list of fields as reading one.
std::string codeOf(const ElementCfg& element) { return const_cast<ElementCfg&>(element).getCfgCode(); }

// Keeps the order of the list, on which `isChain` depends when it compares each cell with the one
// after it.
std::vector<Cell> cellsOf(const TilePosList& list) {
    std::vector<Cell> cells;
    for (const auto& pos : list) cells.push_back(pos->getCell());
    return cells;
}

// Runs the rules for one page. `run` picks the elements of each kind, a check method judges one
// element at a time, and `require` turns a broken rule into a finding that names the element by
// its code and cell. No check changes the page or needs another to have run first, so a new kind
// needs only a method and a line in `run`.
class ElementChecker {
public:
    ElementChecker(const PageView& page, const Findings& findings) : page(page), findings(findings) {}

    void run() const {
        checkPlacement();
        checkColors();
        each<ElementCfg>(&ElementChecker::checkWraps);
        each<IceStickCfg>(&ElementChecker::checkIceStick);
        each<LouversCfg>(&ElementChecker::checkLouvers);
        each<GiftBoxCfg>(&ElementChecker::checkGiftBox);
        each<TieCfg>(&ElementChecker::checkTie);
        each<WoolCfg>(&ElementChecker::checkWool);
        each<LampsCfg>(&ElementChecker::checkLamps);
        each<ShrubCfg>(&ElementChecker::checkShrub);
        each<HABalloonCfg>(&ElementChecker::checkLaces);
        each<CottonCfg>(&ElementChecker::checkCotton);
        each<PuzzleCfg>(&ElementChecker::checkPuzzle);
    }

private:
    // The kind given here must be the parameter type of the check. `checkWraps` is run for the
    // base class and therefore sorts out the kinds it cares about itself.
    template <class Kind>
    void each(void (ElementChecker::*check)(const Kind&) const) const {
        for (const Kind* element : page.all<Kind>()) (this->*check)(*element);
    }

    // Hands the condition back, so that a check can stop when its later steps would make no sense.
    // The message around the reason is put together only for a rule that is broken.
    bool require(const ElementCfg& element, bool holds, const std::string& reason) const {
        if (!holds) {
            findings.add(format("\"%s\" at %d,%d: %s", codeOf(element).c_str(), element.getRow(), element.getCol(),
                                reason.c_str()));
        }
        return holds;
    }

    // A chain starts at `from`, goes from neighbour to neighbour, visits no cell twice and stays
    // on tiles. `adjacent_find` looks for the first pair that is apart: 2,2 then 2,3 then 2,4
    // passes, while 2,2 then 2,4 fails at once. The test for an empty list must come first, as
    // `front` needs a cell. The set drops repeated cells, so a smaller size betrays a line that
    // returns to itself.
    bool isChain(const std::vector<Cell>& cells, Cell from) const {
        const auto isApart = [](Cell one, Cell other) { return !areNeighbours(one, other); };
        return !cells.empty() && cells.front() == from && std::ranges::adjacent_find(cells, isApart) == cells.end() &&
               std::set(cells.begin(), cells.end()).size() == cells.size() &&
               std::ranges::all_of(cells, [this](Cell cell) { return page.tileAt(cell); });
    }

    void checkPlacement() const {
        for (const auto& [type, layer] : page.cfg.getAllElementsLayerCfgs()) {
            for (const auto& [key, element] : layer->getAllElementsDic()) {
                // Where two elements of a layer claim one cell, the page gives back one of them,
                // and the other fails this test.
                const auto isItsOwn = [&](Cell cell) {
                    return page.tileAt(cell) && page.elementAt(cell, type) == element.get();
                };
                require(*element, std::ranges::all_of(element->getOccupiedTiles(), isItsOwn),
                        "must lie on tiles that no other element of its layer has");
                // Compares the layer under which the element is stored with the one its kind calls
                // for.
                require(*element, layerOf(*element) == type,
                        format("belongs in layer %d", static_cast<int>(layerOf(*element))));
            }
        }
    }

    void checkColors() const {
        using enum ElementType;
        for (const ElementCfg* element : page.elements) {
            if (isAnyOf(element, {Hat, Plane, Crystal})) {
                require(*element, page.cfg.containsInitCandyColor(element->getElementColor()),
                        "must have one of the page's colours");
            } else if (isAnyOf(element, {Globe})) {
                require(*element, element->getElementColor() != ElementColor::White, "cannot be white");
            } else if (isAnyOf(element, {Umbrella})) {
                // The rule is about the page and not about the umbrella's own colour: four colours
                // on the page are one too few.
                require(*element, page.cfg.getInitCandyColors().size() == 5, "needs all five colours");
            }
        }
    }

    void checkWraps(const ElementCfg& element) const {
        if (isAnyOf(&element, {ElementType::Toaster, ElementType::MatchaBottle})) {
            // Adding the levels tests both at once: lock 0 and wrapper 1 give 1, which is
            // reported.
            require(element, element.getLockLevel() + element.getWrapperLevel() == 0, "cannot be locked or wrapped");
        }
    }

    void checkIceStick(const IceStickCfg& stick) const {
        const auto isIced = [this](Cell cell) {
            return isAnyOf(page.elementAt(cell, ElementsLayerType::Jam), {ElementType::Ice});
        };
        // One iced cell is enough; the rest of the stick may lie bare.
        require(stick, std::ranges::any_of(stick.getOccupiedTiles(), isIced), "must lie under ice");
    }

    void checkLouvers(const LouversCfg& louvers) const {
        // The second length counts only when there are two layers. Lengths 3 and 3 pass, 3 and 2
        // fail, and a count other than 1 or 2 fails whatever the lengths are.
        const bool isEven = louvers.getLayerCount() == 2 ? louvers.getLayer2Length() == louvers.getLayer1Length()
                                                         : louvers.getLayerCount() == 1;
        require(louvers, isEven && louvers.getLayer1Length() > 0, "must have one layer, or two of equal length");
    }

    void checkGiftBox(const GiftBoxCfg& box) const {
        // Each gift is written back to its code and searched for the letter. A finding names the
        // box, since the gift has no cell of its own on the page.
        for (const ElementCfg* gift : contentsOf(box)) {
            require(box, codeOf(*gift).find('l') == std::string::npos, "cannot hold a code with an \"l\"");
        }
    }

    // Each end of a link is judged from its own side. If a tie names a cell whose tie does not
    // name it back, the first is reported. A linked cell that is empty or holds another kind
    // leaves `other` null, and so fails as well.
    void checkTie(const TieCfg& tie) const {
        for (const Cell cell : cellsOf(tie.getAllLinkedPos())) {
            const auto* other = dynamic_cast<const TieCfg*>(page.elementAt(cell));
            const bool isMutual = other && containsCell(cellsOf(other->getAllLinkedPos()), cellOf(tie));
            require(tie, isMutual && areNeighbours(cell, cellOf(tie)), "its links must be mutual and adjacent");
        }
    }

    void checkWool(const WoolCfg& ball) const {
        using enum ElementType;
        const std::vector<Cell> line = cellsOf(ball.getAllLinePos());
        // An end is excused from all that follows; the line is judged at the ball that is not an
        // end.
        if (ball.getIsEnd()) return;
        // A line of just the ball's own cell would pass `isChain`, hence the test for more than
        // one. The cells of a broken line are not looked at further.
        if (!require(ball, line.size() > 1 && isChain(line, cellOf(ball)), "its line must run on from it, unbroken")) {
            return;
        }
        for (const Cell cell : line) {
            // Both balls of a crossing report it, once for each shared cell: two lines that share
            // three cells give six findings.
            const auto crosses = [&](const WoolCfg* other) {
                return other != &ball && !other->getIsEnd() && containsCell(cellsOf(other->getAllLinePos()), cell);
            };
            require(ball, std::ranges::none_of(page.all<WoolCfg>(), crosses), "its line crosses another");
            const bool lasts =
                isAnyOf(page.elementAt(cell), {Hat, Crystal, Plane, Vacuums, BlastCandy, Globe, Laser, Toaster, Drink});
            require(ball, !lasts, format("its line runs into an indestructible piece at %d,%d", cell.row, cell.col));
        }
    }

    void checkLamps(const LampsCfg& lamps) const {
        const auto isOnThePage = [this](ElementColor color) { return page.cfg.containsInitCandyColor(color); };
        // `all_of` holds for an empty list, so lamps without bulbs have to be refused separately.
        require(lamps, !lamps.getBulbColors().empty() && std::ranges::all_of(lamps.getBulbColors(), isOnThePage),
                "its bulbs must have the page's colours");
    }

    void checkShrub(const ShrubCfg& shrub) const {
        for (const Window& window : page.windows) {
            // The shrub itself may be the growing member, so one below level 3 passes on its own.
            // Two of a group at levels 3 and 2 pass while one window holds both. If the second
            // lies outside a window that holds the first, the first is reported.
            const auto isGrowing = [&](const ShrubCfg* other) {
                return other->getShrubGroup() == shrub.getShrubGroup() && window.holds(cellOf(*other)) &&
                       other->getShrubLevel() < kFullShrub;
            };
            require(shrub, !window.holds(cellOf(shrub)) || std::ranges::any_of(page.all<ShrubCfg>(), isGrowing),
                    "its group needs a member below level 3");
        }
    }

    void checkLaces(const HABalloonCfg& balloon) const {
        using enum ElementType;
        require(balloon, !balloon.getAllLinePos().empty(), "has no lace");
        for (const Cell cell : cellsOf(balloon.getAllLinePos())) {
            // Diagonal cells count as near: a balloon at 4,4 reaches from 3,3 to 5,5.
            const bool isNear =
                std::abs(cell.row - balloon.getRow()) <= 1 && std::abs(cell.col - balloon.getCol()) <= 1;
            const bool takesLace =
                isAnyOf(page.elementAt(cell), {Candy, Effect, Balloon, Nut, Hat, Drink, MatchaBottle});
            require(balloon, isNear && takesLace, format("cannot be laced to %d,%d", cell.row, cell.col));
        }
    }

    void checkCotton(const CottonCfg& cotton) const {
        // Unlike a wool line, a chain of one cell is accepted, as long as it is the cotton's own.
        require(cotton, isChain(cellsOf(cotton.getAllLinkedPos()), cellOf(cotton)),
                "its chain must run on from it, unbroken");
    }

    void checkPuzzle(const PuzzleCfg& puzzle) const {
        for (const Window& window : page.windows) {
            // A free candy has no effect, lock or wrapper and lies in the same window as the
            // puzzle. Candies are not shared out: two puzzles in one window may both count the
            // same three.
            const auto isFree = [&](const TileCfg* tile) {
                const auto* candy = dynamic_cast<const CandyCfg*>(page.elementAt(cellOf(*tile)));
                return candy && window.holds(cellOf(*tile)) && candy->getEffectType() == CandyEffect::None &&
                       candy->getLockLevel() + candy->getWrapperLevel() == 0;
            };
            require(puzzle, !window.holds(cellOf(puzzle)) || std::ranges::count_if(page.tiles, isFree) >= kPuzzlePieces,
                    "needs three free candies");
        }
    }

    const PageView& page;
    const Findings& findings;
};

}  // namespace

void checkElements(const PageView& page, const Findings& findings) { ElementChecker(page, findings).run(); }

}  // namespace gametool
