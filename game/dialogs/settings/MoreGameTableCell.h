#pragma once

#include <string>

#include "game/Prelude.h"
#include "vantrel2d/ui/VLTableLayerCell.h"

namespace engine {
class Sprite;
}

namespace game {

class PromoteItem;

/// A row of the settings' second tab: the picture of another game of ours, and a button that starts or offers it.
class MoreGameTableCell : public VLTableLayerCell {
public:
    static Size cellSize();
    static std::string pictureFileOf(const PromoteItem& item);

    /// The index is one into the promotion list, and in decimal the cell's reuse identifier.
    bool init(int index);
    /// A negative index is ignored.
    void reload(int index);
    int getGameIndex() const { return gameIndex; }

    void playNowMenuItemAction();

private:
    /// Null if the list has no such entry.
    const PromoteItem* item() const;
    void createGameBg();

    int gameIndex = 0;
    Sprite* picture = nullptr;
};

}  // namespace game
