#pragma once

#include "game/config/Direction.h"
#include "game/data/level/elements/BlockerData.h"
#include "game/data/level/elements/ClearableElementData.h"

namespace game {

class BalloonCfg;
class BottleCfg;
class CompassCfg;
class DrinkCfg;
class HatCfg;
class MatchaBottleCfg;
class NutCfg;
class ToasterCfg;

/// A hat, which matches candies of its colour and is charged by it. It can be swapped, but does not fall.
class HatData : public MoveableElementData {
public:
    static constexpr ElementType kType = ElementType::Hat;

    explicit HatData(const HatCfg* cfg = nullptr);
    void initWithCfg(const HatCfg* cfg);

    ElementMatchType getMatchType() const override;

    /// The charge, 1 to 3.
    int getHatLevel() const { return hatLevel; }
    void setHatLevel(int value) { hatLevel = value; }
    /// Whether it releases its power once the board rests.
    bool getWillRelease() const { return willRelease; }
    void setWillRelease(bool value) { willRelease = value; }
    bool getIsCol() const { return isCol; }
    void setIsCol(bool value) { isCol = value; }
    bool getCanCharge() const { return canCharge; }
    void setCanCharge(bool value) { canCharge = value; }

private:
    int hatLevel = 1;
    bool willRelease = false;
    bool isCol = true;
    bool canCharge = true;
};

/// A balloon, which matches other balloons only.
class BalloonData : public MoveableElementData {
public:
    static constexpr ElementType kType = ElementType::Balloon;

    explicit BalloonData(const BalloonCfg* cfg = nullptr);

    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    ElementMatchType getMatchType() const override;
    TargetCollectType getCollectType() const override;
};

/// A nut, cracked by neighbouring matches.
class NutData : public MoveableElementData {
public:
    static constexpr ElementType kType = ElementType::Nut;

    explicit NutData(const NutCfg* cfg = nullptr);
    void initWithCfg(const NutCfg* cfg);

    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;

    /// The hits that it still takes.
    int getNutLevel() const { return nutLevel; }
    void setNutLevel(int value) { nutLevel = value; }

private:
    int nutLevel = 1;
};

/// A bottle, filled by neighbouring matches.
class BottleData : public MoveableElementData {
public:
    static constexpr ElementType kType = ElementType::Bottle;

    explicit BottleData(const BottleCfg* cfg = nullptr);
    void initWithCfg(const BottleCfg* cfg);

    static std::string getFrameName(ElementColor color, int level);
    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;

    /// The fill, 1 to 3.
    int getBottleLevel() const { return bottleLevel; }
    void setBottleLevel(int value) { bottleLevel = value; }

private:
    int bottleLevel = 1;
};

/// A compass, which is hit only from where its needle points.
class CompassData : public MoveableElementData {
public:
    static constexpr ElementType kType = ElementType::Compass;

    explicit CompassData(const CompassCfg* cfg = nullptr);
    void initWithCfg(const CompassCfg* cfg);

    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;

    /// Whether a clear in that cell hits it. At level 2 both ends of the needle count.
    bool canClearPos(int clearRow, int clearCol) const;

    /// The hits that it still takes.
    int getCompassLevel() const { return compassLevel; }
    void setCompassLevel(int value) { compassLevel = value; }
    Direction getCompassDirection() const { return compassDirection; }
    void setCompassDirection(Direction value) { compassDirection = value; }

private:
    int compassLevel = 1;
    Direction compassDirection = Direction::Up;
};

/// A matcha bottle, which spills butter once it is full.
class MatchaBottleData : public MoveableElementData {
public:
    static constexpr ElementType kType = ElementType::MatchaBottle;

    explicit MatchaBottleData(const MatchaBottleCfg* cfg = nullptr);
    void initWithCfg(const MatchaBottleCfg* cfg);

    std::string getFrameName() const override;

    /// The fill, 1 to 3.
    int getMatchaBottleLevel() const { return matchaBottleLevel; }
    void setMatchaBottleLevel(int value) { matchaBottleLevel = value; }

private:
    int matchaBottleLevel = 1;
};

/// A toaster, which neither falls nor swaps.
class ToasterData : public MoveableElementData {
public:
    static constexpr ElementType kType = ElementType::Toaster;

    explicit ToasterData(const ToasterCfg* cfg = nullptr);

    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;
};

/// A drink. It is never hit, but collected when it reaches an exit tile.
class DrinkData : public MoveableElementData {
public:
    static constexpr ElementType kType = ElementType::Drink;

    explicit DrinkData(const DrinkCfg* cfg = nullptr);

    std::string getFrameName() const override;
    TargetCollectType getCollectType() const override;
};

/// A piece that has flown out of a puzzle, and returns to it when cleared.
class PuzzlePieceData : public MoveableElementData {
public:
    static constexpr ElementType kType = ElementType::PuzzlePiece;

    PuzzlePieceData();
    bool init(int pieceRow = 0, int pieceCol = 0, PuzzleData* puzzle = nullptr);

    std::string getFrameName() const override;

    PuzzleData* getFromPuzzle() const { return fromPuzzle.get(); }
    /// The hits that it still takes.
    int getPieceLevel() const { return pieceLevel; }
    void setPieceLevel(int value) { pieceLevel = value; }

private:
    RefPtr<PuzzleData> fromPuzzle;
    int pieceLevel = 2;
};

}  // namespace game
