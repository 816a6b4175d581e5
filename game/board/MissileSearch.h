#pragma once

#include <vector>

#include "game/board/GameController.h"
#include "game/board/MissileController.h"
#include "game/config/TargetCollectType.h"
#include "game/data/level/ElementsLayerData.h"

namespace game {

/// The rules of MissileController's priorities, for one look at the board.
class MissileSearch {
public:
    MissileSearch(CandyLayer& layer, bool missileCarriesJam);

    MissileController::Targets candidatesFor(MissileSearchPriority priority);

private:
    /// A piece that a missile could hit now, and the cell in which it was met.
    struct Spot {
        ClearableSprite* sprite;
        const ElementData& piece;
        Cell cell;

        bool isOwnCell() const { return piece.getCell() == cell; }
    };

    /// How often the priority lists the piece. A piece that serves two targets is twice as likely to be chosen.
    int timesListed(MissileSearchPriority priority, const Spot& spot) const;
    bool isObstacle(const Spot& spot) const;
    bool feedsPicnic(const Spot& spot) const;
    int timesWanted(const Spot& spot) const;
    bool isWantedButBlocked(const Spot& spot) const;
    bool isOpenToyBox(const Spot& spot) const;

    void addTieTargets();
    void addCoveredTargets();
    void addWayDownFrom(const ElementData& drink);
    void addWoolTargets(const std::vector<Spot>& spots);

    const TargetItemData* openTarget(TargetCollectType type) const;
    bool wants(TargetCollectType type) const { return openTarget(type) != nullptr; }
    bool wantsItsColor(const ElementData& piece) const;
    bool wantsJamAt(Cell cell) const;
    bool isInWindow(Cell cell) const;

    CandyLayer& board;
    const bool carriesJam;
    std::vector<const TargetItemData*> openTargets;
    std::vector<const PicnicData*> cloths;
    MissileController::Targets found;
};

bool isJellyCandy(const ElementData& piece);
bool holdsCherry(const ElementData& piece);

/// The covers of one kind on the playing page, inside its window or not.
template <class Kind>
std::vector<const Kind*> coversOnPage() {
    std::vector<const Kind*> elements;
    const ElementsLayerData* layer = rules().getElementsLayerData(Kind::kType);
    if (!layer) return elements;
    for (auto [key, element] : layer->getAllElementDataDic()) {
        if (const Kind* ofKind = elementCast<Kind>(element)) elements.push_back(ofKind);
    }
    return elements;
}

}  // namespace game
