/*
 * Finds the match that passes through one element, gathers its members into a group and decides
 * which special it earns and who receives it. Matcher counts matching neighbours in each
 * direction, combines the counts into a row and a column, and looks for a better crossing or a
 * square before anything is allocated. The resulting Shape then feeds both the group and the
 * choice of special, so the two cannot disagree about what was matched. The helpers for single
 * directions, rows and columns rest on the same count and so follow the same rules about window,
 * status and type.
 */
#include "game/board/CandyMatchingUtil.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/config/CellShapes.h"
#include "game/data/level/ElementsLayerData.h"
#include "game/data/level/elements/CandyData.h"

namespace game {

namespace {

/// A straight line of matching elements, held as how far it reaches to either side of one of them.
struct Run {
    // The centre is counted in neither before nor after, so a run with no neighbours still has a
    // length of 1.
    ElementData* centre = nullptr;
    // Right for a row and Down for a column; cells before the centre are reached by negative steps
    // in this direction.
    Direction forward = Direction::Right;
    int before = 0;
    int after = 0;

    int length() const { return before + 1 + after; }

    /// The cells behind the centre come first, then its own, then those ahead; each side nearest first.
    Cell cellAt(int index) const {
        // With before = 2 and after = 1, indexes 0 and 1 give steps -1 and -2, index 2 gives 0
        // (the centre) and index 3 gives 1.
        return stepFrom(centre->getCell(), forward, index < before ? -1 - index : index - before);
    }
};

/// The runs and the square that make up one match.
struct Shape {
    // One of the two runs passes through the tested element; the other may cross it at a different
    // element, which is then the pivot.
    Run row;
    Run column;
    ElementData* pivot = nullptr;     ///< Where the two runs cross.
    ElementData* diagonal = nullptr;  ///< The corner of a square opposite the pivot.
};

/// Measures matches in a layer without allocating anything.
class Matcher {
public:
    // The layer is held by reference, so it must outlive the matcher.
    Matcher(const ElementsLayerData& searched, bool withMoving) : layer(searched), acceptMoving(withMoving) {}

    /// How many matching neighbours follow the element in a direction.
    int reach(const ElementData& element, Direction direction) const {
        // The type is taken once from the starting element, and each neighbour is compared with
        // that and not with the one before it.
        const ElementMatchType type = matchTypeFrom(element);
        if (type == ElementMatchType::None) return 0;
        // The count is bounded by the window, so the loop never looks up a cell beyond its edge.
        const int room = roomFrom(element.getCell(), direction);
        int count = 0;
        while (count < room && joins(at(stepFrom(element.getCell(), direction, count + 1)), type)) ++count;
        return count;
    }

    Run rowThrough(ElementData* element) const {
        return {element, Direction::Right, reach(*element, Direction::Left), reach(*element, Direction::Right)};
    }

    Run columnThrough(ElementData* element) const {
        return {element, Direction::Down, reach(*element, Direction::Up), reach(*element, Direction::Down)};
    }

    // The centre comes from the run itself; the other elements are looked up in the layer by cell.
    ElementData* elementOf(const Run& run, int index) const {
        return index == run.before ? run.centre : at(run.cellAt(index));
    }

    ElementDataList elementsOf(const Run& run) const {
        ElementDataList elements;
        for (int i = 0; i < run.length(); ++i) elements.emplace_back(elementOf(run, i));
        return elements;
    }

    // Tries the squares to the lower right, upper right, upper left and lower left, and returns
    // the far corner of the first whose other three cells all match.
    ElementData* squareAt(const ElementData& corner) const {
        constexpr std::array<Cell, 4> kDiagonals{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
        const ElementMatchType type = matchTypeFrom(corner);
        const auto [row, col] = corner.getCell();
        for (const auto [down, right] : kDiagonals) {
            ElementData* diagonal = joinerAt({row + down, col + right}, type);
            if (diagonal && joinerAt({row + down, col}, type) && joinerAt({row, col + right}, type)) return diagonal;
        }
        return nullptr;
    }

    // A line of three or more through the element is settled first, and then each of its elements
    // may supply the crossing run. If neither run reaches three, the pivot stays at the element
    // and only a square can make a match.
    std::optional<Shape> shapeThrough(ElementData* element) const {
        Shape shape{rowThrough(element), columnThrough(element), element};
        if (shape.row.length() >= 3) {
            // The search starts from a run of length 1, so a crossing run of two found anywhere on
            // the row can replace it and move the pivot.
            shape.column = findCrossing(shape.row, &Matcher::columnThrough, {element, Direction::Down}, shape.pivot);
        } else if (shape.column.length() >= 3) {
            shape.row = findCrossing(shape.column, &Matcher::rowThrough, shape.row, shape.pivot);
        }

        const int shorter = std::min(shape.row.length(), shape.column.length());
        const int longer = std::max(shape.row.length(), shape.column.length());
        // A square needs a neighbour along both axes, hence a shorter run of 2. A longer run of 4
        // or more rules it out, so a line of four with a pair across it stays a line.
        if (shorter == 2 && longer <= 3) shape.diagonal = squareAt(*shape.pivot);
        if (longer < 3 && !shape.diagonal) return std::nullopt;
        return shape;
    }

    // The pivot goes in first, so it also leads the list that receiverOfSpecial searches. The
    // tested element may be a different one and is used just for the type and the outward cells.
    GroupMatchingElements* groupOf(const Shape& shape, const ElementData& tested) const {
        auto* group = make<GroupMatchingElements>();
        const auto add = [group](ElementData* element) {
            const ElementDataList& added = group->getAllNormalElementData();
            // The runs share the pivot, and the cells added for a square may already be in a run,
            // so each element is checked before it is added.
            if (std::ranges::count(added, element, &RefPtr<ElementData>::get) == 0) group->addNormalElements(element);
        };
        add(shape.pivot);
        for (const Run& run : {shape.row, shape.column}) {
            // A pair across a line of three is not part of the match, but in a square both runs
            // belong to it, even at length 2.
            if (run.length() < 3 && !shape.diagonal) continue;
            for (int i = 0; i < run.length(); ++i) add(elementOf(run, i));
        }
        if (shape.diagonal) {
            // A square also takes the two cells that carry it on outwards past its far corner.
            const auto [row, col] = shape.diagonal->getCell();
            add(shape.diagonal);
            // With the tested element at (4, 4) and the far corner at (5, 5), this looks at (6, 5)
            // and the next line at (5, 6).
            add(joinerAt({2 * row - tested.getRow(), col}, tested.getMatchType()));
            add(joinerAt({row, 2 * col - tested.getCol()}, tested.getMatchType()));
        }
        return group;
    }

private:
    ElementData* at(Cell cell) const { return layer.getElementData(cell.row, cell.col); }

    /// What a search that starts from the element looks for; None when it cannot start one.
    static ElementMatchType matchTypeFrom(const ElementData& element) {
        // An element that is not idle gets None here whatever acceptMoving says, so a falling
        // piece can join a run but no crossing can be measured through it.
        return element.isIdle() && element.getCanBeMatched() ? element.getMatchType() : ElementMatchType::None;
    }

    bool joins(const ElementData* other, ElementMatchType type) const {
        return other && other->elementMatched(type) &&
               (other->isIdle() || (acceptMoving && other->getElementStatus() == ElementStatus::Moving));
    }

    ElementData* joinerAt(Cell cell, ElementMatchType type) const {
        // The window is checked before the lookup because, unlike reach, callers pass cells that
        // may lie outside it.
        return layer.InCurArea(cell.row, cell.col) && joins(at(cell), type) ? at(cell) : nullptr;
    }

    /// The cells between this one and the window's edge.
    int roomFrom(Cell cell, Direction direction) const {
        // The end row and column are exclusive. With a start row of 0 and an end row of 9, a cell
        // in row 6 has 6 cells above it and 2 below.
        switch (direction) {
            case Direction::Up: return cell.row - layer.getCurStartRow();
            case Direction::Down: return layer.getCurEndRow() - 1 - cell.row;
            case Direction::Left: return cell.col - layer.getCurStartCol();
            default: return layer.getCurEndCol() - 1 - cell.col;
        }
    }

    /// The first run of three across a line, or else a run of two, by preference the one through the line's centre.
    Run findCrossing(const Run& line, Run (Matcher::*across)(ElementData*) const, Run best, ElementData*& pivot) const {
        // The loop stops at the first crossing run of three or more, even if a longer one lies
        // further along.
        for (int i = 0; i < line.length() && best.length() < 3; ++i) {
            ElementData* element = elementOf(line, i);
            const Run run = (this->*across)(element);
            // Among runs of two the first one found would win; this lets the one through the
            // line's centre take its place.
            const bool winsTie = element == line.centre && run.length() == best.length();
            if (run.length() >= 2 && (run.length() > best.length() || winsTie)) {
                best = run;
                pivot = element;
            }
        }
        return best;
    }

    const ElementsLayerData& layer;
    const bool acceptMoving;
};

// The order of the tests sets the rank. A row of 5 crossed by a column of 3 earns SameColor and
// not Bomb, and a row of 4 crossed by a column of 3 earns Bomb and not a stripe.
EffectType specialEarnedBy(const Shape& shape) {
    const int wide = shape.row.length();
    const int tall = shape.column.length();
    if (shape.diagonal) return EffectType::Missile;
    if (wide > 4 || tall > 4) return EffectType::SameColor;
    if (wide > 2 && tall > 2) return EffectType::Bomb;
    // A stripe sweeps across the line that made it.
    if (wide == 4) return EffectType::ColumnStripe;
    return tall == 4 ? EffectType::RowStripe : EffectType::None;
}

bool isFreeForSpecial(const ElementData* element) {
    const auto* candy = elementCast<CandyData>(element);
    return candy && (candy->canPlacedEffect() || candy->isJelly());
}

/// Whether a candy will do when no free one is in the match: the hit takes off a last lock or a lace.
bool willDoForSpecial(const CandyData& candy) {
    // Such a candy must not carry an effect already, whereas the line below asks only that the
    // candy is not locked.
    if (candy.getLockLevel() == 1 || candy.getLacingLevel() == 1) return candy.getEffectType() == CandyEffect::None;
    return !candy.isLock();
}

/// The element of a match that turns into its special, by preference the target; null when none can.
ElementData* receiverOfSpecial(const ElementDataList& elements, ElementData* target) {
    // The target must not be null. A balloon is accepted as it is, without the tests that a candy
    // has to pass.
    if (target->getElementType() == ElementType::Balloon || isFreeForSpecial(target)) return target;
    if (const auto free = std::ranges::find_if(elements, isFreeForSpecial); free != elements.end()) return *free;
    // A candy target that will not do ends the search with null; the other candies are considered
    // only when the target is no candy at all.
    if (const auto* candy = elementCast<CandyData>(target)) return willDoForSpecial(*candy) ? target : nullptr;

    ElementData* receiver = nullptr;
    for (ElementData* element : elements) {
        const auto* candy = elementCast<CandyData>(element);
        if (!candy || !willDoForSpecial(*candy)) continue;
        receiver = element;
        // A candy held just by a lace is kept provisionally while the search goes on for a better
        // one. If none follows, the last such candy stays the receiver.
        const bool onlyLaced = candy->isLaced() && candy->getLockLevel() != 1;
        if (!onlyLaced) break;
    }
    return receiver;
}

void appendRun(const ElementsLayerData* layer, const ElementData* element, Direction direction, ElementDataList& run,
               bool acceptMoving) {
    if (!layer || !element) return;
    const int count = Matcher(*layer, acceptMoving).reach(*element, direction);
    // Distance 0 is the element itself, which is left out; what the caller's list already holds is
    // kept.
    for (int distance = 1; distance <= count; ++distance) {
        const Cell cell = stepFrom(element->getCell(), direction, distance);
        run.emplace_back(layer->getElementData(cell.row, cell.col));
    }
}

}  // namespace

// The shape is worked out on the stack, and a group is made only once there is a match.
GroupMatchingElements* CandyMatchingUtil::checkNormalMatching(const ElementsLayerData* layer, ElementData* element,
                                                              bool markWillClear, bool acceptMoving) {
    if (!layer || !element) return nullptr;
    const Matcher matcher(*layer, acceptMoving);
    const std::optional<Shape> shape = matcher.shapeThrough(element);
    if (!shape) return nullptr;

    GroupMatchingElements* group = matcher.groupOf(*shape, *element);
    if (const EffectType special = specialEarnedBy(*shape); special != EffectType::None) {
        const bool crossed = shape->row.length() > 2 && shape->column.length() > 2;
        // When both runs have three or more, the special goes by preference to where they cross;
        // otherwise it goes to the tested element, which is usually the piece that moved.
        ElementData* receiver = receiverOfSpecial(group->getAllNormalElementData(), crossed ? shape->pivot : element);
        // Without a receiver the effect is set back to None, so the group never announces a
        // special that no element can carry.
        group->setWillSetCandyEffect(receiver ? special : EffectType::None);
        group->setWillSetCandyEffectData(elementCast<ClearableElementData>(receiver));
    }
    if (markWillClear) group->setElementWillClearStatus();
    return group;
}

void CandyMatchingUtil::checkLeftMatching(const ElementsLayerData* layer, ElementData* element, ElementDataList& run,
                                          bool acceptMoving) {
    appendRun(layer, element, Direction::Left, run, acceptMoving);
}

void CandyMatchingUtil::checkRightMatching(const ElementsLayerData* layer, ElementData* element, ElementDataList& run,
                                           bool acceptMoving) {
    appendRun(layer, element, Direction::Right, run, acceptMoving);
}

void CandyMatchingUtil::checkTopMatching(const ElementsLayerData* layer, ElementData* element, ElementDataList& run,
                                         bool acceptMoving) {
    appendRun(layer, element, Direction::Up, run, acceptMoving);
}

void CandyMatchingUtil::checkBottomMatching(const ElementsLayerData* layer, ElementData* element, ElementDataList& run,
                                            bool acceptMoving) {
    appendRun(layer, element, Direction::Down, run, acceptMoving);
}

// An element that cannot start a search comes back alone in the list, so callers must look at the
// size; only a null argument gives an empty list.
ElementDataList CandyMatchingUtil::checkRowMatching(const ElementsLayerData* layer, ElementData* element,
                                                    bool acceptMoving) {
    if (!layer || !element) return {};
    const Matcher matcher(*layer, acceptMoving);
    return matcher.elementsOf(matcher.rowThrough(element));
}

ElementDataList CandyMatchingUtil::checkColMatching(const ElementsLayerData* layer, ElementData* element,
                                                    bool acceptMoving) {
    if (!layer || !element) return {};
    const Matcher matcher(*layer, acceptMoving);
    return matcher.elementsOf(matcher.columnThrough(element));
}

// Run lengths are not considered here, so a corner can be returned even where checkNormalMatching
// would find a longer line and award a different special.
ElementData* CandyMatchingUtil::checkWillBeMissile(const ElementsLayerData* layer, ElementData* element,
                                                   bool acceptMoving) {
    return layer && element ? Matcher(*layer, acceptMoving).squareAt(*element) : nullptr;
}

}  // namespace game
