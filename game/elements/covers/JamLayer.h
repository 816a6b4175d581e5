#pragma once

#include "game/elements/obstacles/OverlayLayer.h"

namespace game {

class ButterSprite;
class JamSprite;

/// The layer under the pieces, with at most one of jam, ice, butter and maltose on each cell.
class JamLayer : public OverlayLayer {
public:
    bool init(ElementsLayerData* data, Size size);
    void reinitLayer() override;
    bool conveyElements(TilesLayerData* tiles) override;

    /// Hits the ice, butter or maltose of a cell.
    void clearIce(int row, int col, float clearDelay);

    /// Spreads jam to a cell that is still bare. `vertical` is for a sweep along a column.
    void addJam(int row, int col, float spreadDelay, bool vertical);
    /// Redraws the borders of all jam, or of one cell and its neighbours.
    void refreshJam();
    void refreshOneJamEdge(ElementSprite* sprite);

    /// Puts fresh maltose on a cell that is bare or has maltose. True when that makes one more to collect.
    bool addMaltose(int row, int col, float spreadDelay);

    /// Lets one butter grow by one cell. False when none can.
    bool spreadButter();
    bool spreadAButter(ButterSprite* butter);
    bool spreadAButter(int row, int col, float spreadDelay);
    /// Pours butter on a cell and the eight round it.
    void spreadButterFromBottle(int row, int col);

protected:
    void didAddElementSprite(ElementSprite* sprite) override;
    void spriteDidGo(ClearableSprite* sprite) override;

private:
    /// Stores a record on a cell and gives it a hidden sprite; null if that cannot be made.
    template <class T>
    T* addHidden(typename T::Data* cover, Cell cell);
    void takeOutMaltose(ClearableSprite* maltose);
    void playSplash(GameAnimation id, Cell cell);
};

}  // namespace game
