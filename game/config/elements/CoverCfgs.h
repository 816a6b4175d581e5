#pragma once

#include "game/config/elements/ElementCfg.h"

namespace game {

/// Jam under the pieces.
class JamCfg : public ElementCfg {
    void layOut(ElementCode& code) override;
};

/// Butter under the pieces.
class ButterCfg : public ElementCfg {
    void layOut(ElementCode& code) override;
};

/// Ice under the pieces.
class IceCfg : public ElementCfg {
public:
    int getIceLevel() const { return iceLevel; }
    void setIceLevel(int value) { iceLevel = value; }

private:
    void layOut(ElementCode& code) override;

    int iceLevel = 1;
};

/// Maltose under the pieces, sprayed by a maltose box.
class MaltoseCfg : public ElementCfg {
public:
    /// Whether maltose may lie under a main-layer element of this kind.
    static bool canExistWithInCandyLayer(ElementType type);

    int getMaltoseLevel() const { return maltoseLevel; }
    void setMaltoseLevel(int value) { maltoseLevel = value; }

private:
    void layOut(ElementCode& code) override;

    int maltoseLevel = 2;
};

/// A block of chocolate.
class ChocolateCfg : public ElementCfg {
public:
    int getChocolateLevel() const { return chocolateLevel; }
    void setChocolateLevel(int value) { chocolateLevel = value; }

private:
    void layOut(ElementCode& code) override;

    int chocolateLevel = 1;
};

/// A cloud over a cell.
class CloudCfg : public ElementCfg {
public:
    int getCloudLevel() const { return cloudLevel; }
    void setCloudLevel(int value) { cloudLevel = value; }

private:
    void layOut(ElementCode& code) override;

    int cloudLevel = 1;
};

/// A shrub over a cell. Its group, 1 to 3, chooses its skin.
class ShrubCfg : public ElementCfg {
public:
    static std::string getAniSkinName(int group);

    int getShrubLevel() const { return shrubLevel; }
    void setShrubLevel(int value) { shrubLevel = value; }
    int getShrubGroup() const { return shrubGroup; }
    void setShrubGroup(int value) { shrubGroup = value; }

private:
    void layOut(ElementCode& code) override;

    int shrubLevel = 1;
    int shrubGroup = 1;
};

/// A wall on the bottom or the right edge of its cell. Level 9 is unbreakable.
class BoardCfg : public ElementCfg {
public:
    bool getIsBot() const { return isBot; }
    void setIsBot(bool value) { isBot = value; }
    int getBoardLevel() const { return boardLevel; }
    void setBoardLevel(int value) { boardLevel = value; }

private:
    void layOut(ElementCode& code) override;

    bool isBot = false;
    int boardLevel = 0;
};

/// Syrup, which may hold a cherry and one other element.
class SryupCfg : public ElementCfg {
public:
    bool getIsBarrier() const { return isBarrier; }
    void setIsBarrier(bool value) { isBarrier = value; }
    int getSryupLevel() const { return sryupLevel; }
    void setSryupLevel(int value) { sryupLevel = value; }
    bool getHasCherry() const { return hasCherry; }
    void setHasCherry(bool value) { hasCherry = value; }
    ElementCfg* getElementInside() const { return elementInside.get(); }
    void setElementInside(ElementCfg* value) { elementInside = value; }

private:
    void layOut(ElementCode& code) override;

    bool isBarrier = false;
    int sryupLevel = 1;
    bool hasCherry = true;
    RefPtr<ElementCfg> elementInside;
};

}  // namespace game
