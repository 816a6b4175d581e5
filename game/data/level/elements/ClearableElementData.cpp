/*
 * Records which elements hit this one without letting those records form a ring of owners. New
 * clearers pass through linkTo, which holds them, or merely watches them when keepsAlive finds a
 * chain of held links leading back here. Readers use Clearer::get and need not know which kind of
 * link they have.
 */
#include "game/data/level/elements/ClearableElementData.h"

#include <algorithm>

namespace game {

void ClearableElementData::setClearByElementData(ClearableElementData* clearer) {
    // Setting the same clearer again skips the search for rings; null drops the link.
    if (clearer != clearBy.get()) clearBy = linkTo(clearer);
}

bool ClearableElementData::isSameClearGroupID(const ClearableElementData* other) const {
    // Without the kNoGroup test, two elements that no group reached would both have -1 and pass as
    // one group.
    return other && clearByGroupID != kNoGroup && clearByGroupID == other->clearByGroupID;
}

ClearableElementData::List ClearableElementData::getClearByFullScreenElementDatas() const {
    List clearers;
    for (const Clearer& clearer : fullScreenClearers) {
        if (clearer.get()) clearers.emplace_back(clearer.get());
    }
    return clearers;
}

void ClearableElementData::setClearByFullScreenElementDatas(const List& clearers) {
    fullScreenClearers.clear();
    for (ClearableElementData* clearer : clearers) addClearByFullScreenElementData(clearer);
}

void ClearableElementData::addClearByFullScreenElementData(ClearableElementData* clearer) {
    if (clearer && !isClearByFullScreenElementData(clearer)) fullScreenClearers.push_back(linkTo(clearer));
}

bool ClearableElementData::isClearByFullScreenElementData(const ClearableElementData* clearer) const {
    return clearer && std::ranges::find(fullScreenClearers, clearer, &Clearer::get) != fullScreenClearers.end();
}

ClearableElementData::Clearer ClearableElementData::linkTo(ClearableElementData* clearer) const {
    std::vector<const ClearableElementData*> visited;
    // If A hits B, B holds A. When B then hits A, the search from B arrives at A, so A only
    // watches B.
    if (clearer && clearer->keepsAlive(this, visited)) return {.held = nullptr, .watched = clearer};
    return {.held = clearer, .watched = {}};
}

bool ClearableElementData::keepsAlive(const ClearableElementData* other,
                                      std::vector<const ClearableElementData*>& visited) const {
    if (other == this) return true;
    if (!clearBy.held && fullScreenClearers.empty()) return false;
    // Elements reached by several paths are searched once, which also ends the walk on any loop.
    if (std::ranges::find(visited, this) != visited.end()) return false;
    visited.push_back(this);

    // Watched links are not followed, since they keep nothing alive.
    const auto leadsThere = [&](const Clearer& link) { return link.held && link.held->keepsAlive(other, visited); };
    return leadsThere(clearBy) || std::ranges::any_of(fullScreenClearers, leadsThere);
}

}  // namespace game
