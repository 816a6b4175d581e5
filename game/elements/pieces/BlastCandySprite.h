#pragma once

#include "game/data/level/elements/CollectorData.h"
#include "game/elements/ElementSprite.h"

namespace vantrel2d {
class VLLabelSpriteFrame;
}

namespace game {

/// A fixed candy that counts down the elements it collects, blasts its neighbours, and starts over.
class BlastCandySprite : public SpriteKind<BlastCandySprite, BlastCandyData, ElementSprite> {
public:
    bool init(BlastCandyData* blastCandy);
    BlastCandyData* getBlastCandyData() const { return getData(); }
    /// The badge with the count. It is the board that puts it on stage, above the pieces.
    Sprite* getTargetSprite() const { return countBadge; }

    void refreshSprite() override;
    void update(float dt) override;

    /// Counts an element that fits at once, and shows that when it has landed.
    void collect(ElementSprite* element, float landing);
    /// Shows the blast, and the full count again.
    void blast();
    /// Lowers the number shown by one.
    void addDisplayNum();

    /// Counts down to the landing of the last element, which a blast waits for.
    float getBlastDelay() const { return blastDelay; }
    void setBlastDelay(float seconds) { blastDelay = seconds; }

private:
    void buildBadge();
    /// Shows what the record still wants, and drops the countdowns that are under way.
    void resetCount();
    void playThenWait(const char* clip);
    void showCharge();

    int shownCount = 0;
    RefPtr<Sprite> countBadge;
    VLLabelSpriteFrame* countLabel = nullptr;
    float blastDelay = 0;
};

}  // namespace game
