#pragma once

#include <map>
#include <vector>

#include "game/board/BoardFwd.h"

namespace engine {
class Node;
class StencilClip;
}  // namespace engine

// What the board layer remembers, by concern. Maps are by cell key (GameKey), and nodes belong to the layer.

namespace game {

/// What the player's touches have picked so far.
struct SelectionState {
    RefPtr<MoveableSprite> selectedSprite;
    /// The piece of an earlier tap, kept while a touch that began on its neighbour lasts.
    RefPtr<MoveableSprite> swapPartnerSprite;
    /// Whether a special was tapped once, so that a second tap fires it.
    bool isWaitingDoubleClick = false;
    double firstClickTime = 0.0;
};

/// The piece that the player moved and its partner, or one piece on its way into an empty cell.
using SwapGroup = SpriteList<MoveableSprite>;

/// The swaps that are being shown.
struct SwapState {
    std::vector<SwapGroup> exchangeGroups;
    std::vector<SwapGroup> exchangeBackGroups;
};

/// The cells that wait for a piece, and the pieces on their way.
struct RefillState {
    /// Under the cell that each is heading for.
    std::map<int, RefPtr<MoveableSprite>> movingSprites;
    std::map<int, TileData*> emptyTiles;
    /// Closed to refills until their time has run out.
    std::map<int, TileData*> forbiddenTiles;
    /// Holds the pieces at entry tiles and portals, and hides what of them is outside the board.
    StencilClip* enterClippingNode = nullptr;
    /// Falls that were stopped for a hit since the last frame.
    SpriteList<MoveableSprite> pausedSprites;
};

/// The move that is suggested to an idle player, and the one that a tutorial asks for.
struct HintState {
    RefPtr<HintResult> hintResult;
    bool isHintShown = false;
    /// The seconds at rest since the last move, and since the last gust of wind.
    float idleTime = 0.0f;
    float windTime = 0.0f;
    SpriteList<MoveableSprite> hintSprites;
    std::vector<RefPtr<Node>> hintEdgeNodes;
    SpriteList<MoveableSprite> guideHintSprites;
};

/// The wool balls and their lines.
struct WoolState {
    Node* woolLineNode = nullptr;
    SpriteList<WoolSprite> rollingWools;
    /// Balls that were stopped over a piece that they cannot crush, and so have no cell until they roll on.
    SpriteList<WoolSprite> strandedWools;
    /// Under the cell that stops each.
    std::multimap<int, RefPtr<WoolSprite>> blockedWoolSprites;
    /// Pieces that a ball ran over, or that came out of crushed syrup: they are cleared as soon as they can be.
    SpriteList<ClearableSprite> woolClearSprites;
};

/// The ties and hot-air balloons, whose links are drawn under the pieces.
struct LinkState {
    Node* tieLineNode = nullptr;
    std::vector<RefPtr<TieLineData>> tieLineDatas;
    Node* haBalloonTailNode = nullptr;
    SpriteList<HABalloonSprite> haBalloonSprites;
};

/// What obstacles have begun and not finished. The counts and the flag keep the move open.
struct PendingState {
    int delayedCallCount = 0;
    int clearingPicnicCount = 0;
    int takingOffPlaneCount = 0;
    int chargingBlastCandyCount = 0;
    int blastingBlastCandyCount = 0;
    bool toasterClearPending = false;
    /// Each takes its cell once the piece that is clearing there has gone.
    std::map<int, RefPtr<ElementSprite>> waitingPuzzlePieces;
    /// Released pieces that have not arrived yet.
    SpriteList<ElementSprite> piecesInFlight;
};

}  // namespace game
