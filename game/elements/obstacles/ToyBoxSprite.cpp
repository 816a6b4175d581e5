/*
 * Opens a closed box with one hit and collects an open one with the next. autoClose() shuts the
 * lid again once the grace count in the data is used up.
 */
#include "game/elements/obstacles/ToyBoxSprite.h"

namespace game {

void ToyBoxSprite::refreshSprite() {
    showSkeleton(GameAnimation::ToyBox);
    playClip(getData()->getIsOpen() ? "OpenWait" : "CloseWait", true);
}

void ToyBoxSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    offerToCollectors();
    if (getData()->getIsOpen()) {
        runClear(shrinkAway());
    } else {
        setStatus(ElementStatus::Peeling);
        getData()->setIsOpen(true);
        getData()->setJustClear(ToyBoxData::kOpenGrace);
        runClear();
    }
    reportBeginClear();
}

void ToyBoxSprite::clearCompletely() {
    if (!canClearNow()) return;
    // Opening it first makes clear() take the final branch. The check above comes before this, so
    // a refused hit does not leave a closed box marked open.
    getData()->setIsOpen(true);
    clear();
}

void ToyBoxSprite::willClear() {
    ClearableSprite::willClear();
    if (isPeeling()) swingLid("Open");
}

void ToyBoxSprite::autoClose() {
    ToyBoxData* box = getData();
    if (box->getJustClear() > 0) return box->setJustClear(box->getJustClear() - 1);
    if (!box->getIsOpen()) return;
    box->setIsOpen(false);
    swingLid("Close");
}

void ToyBoxSprite::swingLid(const char* clip) {
    playClip(clip, false);
    // refreshSprite() reads the lid's state when the second is up, so the loop fits the box as it
    // is then.
    runAction(after(1, [this] { refreshSprite(); }));
}

}  // namespace game
