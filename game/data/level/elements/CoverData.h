#pragma once

#include "game/config/TilePos.h"
#include "game/data/level/elements/ClearableElementData.h"

namespace game {

class BoardCfg;
class ButterCfg;
class ChocolateCfg;
class CloudCfg;
class CottonCfg;
class IceCfg;
class JamCfg;
class MaltoseCfg;
class ShrubCfg;
class SryupCfg;

/// Jam under the pieces. It is spread, never cleared.
class JamData : public ElementData {
public:
    static constexpr ElementType kType = ElementType::Jam;

    explicit JamData(const JamCfg* cfg = nullptr);

    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;
};

/// Ice under the pieces.
class IceData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Ice;

    explicit IceData(const IceCfg* cfg = nullptr);
    void initWithCfg(const IceCfg* cfg);

    std::string getFrameName() const override;

    int getIceLevel() const { return iceLevel; }
    void setIceLevel(int value) { iceLevel = value; }

private:
    int iceLevel = 1;
};

/// Butter under the pieces, which grows when it is left alone.
class ButterData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Butter;

    explicit ButterData(const ButterCfg* cfg = nullptr);

    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;
};

/// Maltose under the pieces, sprayed by a maltose box.
class MaltoseData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Maltose;

    explicit MaltoseData(const MaltoseCfg* cfg = nullptr);
    void initWithCfg(const MaltoseCfg* cfg);

    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;

    int getMaltoseLevel() const { return maltoseLevel; }
    void setMaltoseLevel(int value) { maltoseLevel = value; }

private:
    int maltoseLevel = 2;
};

/// A block of chocolate.
class ChocolateData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Chocolate;

    explicit ChocolateData(const ChocolateCfg* cfg = nullptr);
    void initWithCfg(const ChocolateCfg* cfg);

    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;
    /// The particle effect of the hit that it is taking.
    std::string getClearParticleName() const;

    int getChocolateLevel() const { return chocolateLevel; }
    void setChocolateLevel(int value) { chocolateLevel = value; }

private:
    int chocolateLevel = 1;
};

/// A cell of syrup, which may hold a cherry or another element.
class SryupData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Sryup;

    explicit SryupData(const SryupCfg* cfg = nullptr);
    void initWithCfg(const SryupCfg* cfg);

    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;

    int getSryupLevel() const { return sryupLevel; }
    void setSryupLevel(int value) { sryupLevel = value; }
    bool getHasCherry() const { return hasCherry; }
    void setHasCherry(bool value) { hasCherry = value; }
    bool getIsBarrier() const { return isBarrier; }
    void setIsBarrier(bool value) { isBarrier = value; }
    ElementData* getElementInside() const { return elementInside.get(); }
    void setElementInside(ElementData* value) { elementInside = value; }
    /// Whether all its layers are going at once.
    bool getIsClearCompletely() const { return isClearCompletely; }
    void setIsClearCompletely(bool value) { isClearCompletely = value; }

private:
    int sryupLevel = 1;
    bool hasCherry = true;
    bool isBarrier = false;
    RefPtr<ElementData> elementInside;
    bool isClearCompletely = false;
};

/// A cloud over a cell.
class CloudData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Cloud;

    explicit CloudData(const CloudCfg* cfg = nullptr);
    void initWithCfg(const CloudCfg* cfg);

    static std::string getFrameName(int level);
    std::string getFrameName() const override;

    int getCloudLevel() const { return cloudLevel; }
    void setCloudLevel(int value) { cloudLevel = value; }

private:
    int cloudLevel = 3;
};

/// A shrub over a cell. Hits make it grow, and it takes no more once it is full.
class ShrubData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Shrub;

    explicit ShrubData(const ShrubCfg* cfg = nullptr);
    void initWithCfg(const ShrubCfg* cfg);

    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;
    bool isFull() const { return shrubLevel > 2; }

    int getShrubLevel() const { return shrubLevel; }
    void setShrubLevel(int value) { shrubLevel = value; }
    /// Which set of pictures it uses.
    int getShrubGroup() const { return shrubGroup; }
    void setShrubGroup(int value) { shrubGroup = value; }

private:
    int shrubLevel = 1;
    int shrubGroup = 1;
};

/// A chain of cotton over several cells, which is cleared from its tail.
class CottonData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Cotton;

    explicit CottonData(const CottonCfg* cfg = nullptr);
    void initWithCfg(const CottonCfg* cfg);

    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;

    bool isCovered(int cellRow, int cellCol) const;
    void addTailCotton(TilePos* pos);
    void removeTailCotton();
    /// The cells in chain order, the tail last.
    const TilePosList& getAllCottons() const { return cottons; }

private:
    TilePosList cottons;
};

/// A board on the right or the bottom edge of its cell.
class BoardData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Board;

    explicit BoardData(const BoardCfg* cfg = nullptr);
    void initWithCfg(const BoardCfg* cfg);

    static constexpr int kUnbreakableLevel = 9;

    static std::string getFrameName(int level);
    std::string getFrameName() const override;

    /// Whether it lies on the bottom edge.
    bool getIsBot() const { return isBot; }
    void setIsBot(bool value) { isBot = value; }
    /// The hits that it still takes, or kUnbreakableLevel.
    int getBoardLevel() const { return boardLevel; }
    void setBoardLevel(int value) { boardLevel = value; }

private:
    bool isBot = false;
    int boardLevel = 0;
};

}  // namespace game
