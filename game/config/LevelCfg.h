/*
 * Holds one level in memory between the stored record handed to the constructor and the dictionary
 * that createCfgDic returns. Plain fields carry the moves, scores and limits, a map keyed by page
 * number carries the pages, and a list carries the guests. A separate set of flags answers the
 * getContains questions; adding or deleting a page here leaves those flags alone, so they do not
 * follow such edits. The map point is attached from outside and may be absent.
 */
#pragma once

#include <set>
#include <utility>

#include "game/config/GamePageCfg.h"
#include "game/config/LevelDifficulty.h"
#include "game/config/LevelPointCfg.h"
#include "game/config/RoleCfg.h"

namespace game {

/// One level as the packages store it: its moves, star scores, pages and guests.
class LevelCfg : public Ref {
public:
    // The short keys of a level's record. LevelRule.cpp repeats these letters as plain literals in
    // its lists of known keys, so a key added or renamed here must be changed there too, or the
    // check reports it as no key of a level.
    static constexpr const char* kCfgKeyLevelLimit = "a";
    static constexpr const char* kCfgKeyLevelType = "b";
    static constexpr const char* kCfgKeyLevelMaxGuestSameTime = "c";
    static constexpr const char* kCfgKeyLevelStartPage = "d";
    static constexpr const char* kCfgKeyLevelDifficulty = "e";
    static constexpr const char* kCfgKeyLevelSearchCandyEffectRate = "f";
    static constexpr const char* kCfgKeyLevelStar = "g";
    // The next three keys live inside the record under "g", not beside it; the level's own keys
    // resume at "k".
    static constexpr const char* kCfgKeyLevelStarScore1 = "h";
    static constexpr const char* kCfgKeyLevelStarScore2 = "i";
    static constexpr const char* kCfgKeyLevelStarScore3 = "j";
    static constexpr const char* kCfgKeyLevelRoles = "k";
    static constexpr const char* kCfgKeyLevelGamePages = "l";

    explicit LevelCfg(int levelID = 1, VLDictionary* record = nullptr);
    /// Fills an empty level with one page of candies.
    void initWithDefault();

    int getLevelID() const { return levelID; }
    void setLevelID(int value) { levelID = value; }
    int getMoves() const { return moves; }
    void setMoves(int value) { moves = value; }
    int getStartPage() const { return startPage; }
    void setStartPage(int value) { startPage = value; }
    LevelType getLevelType() const { return levelType; }
    void setLevelType(LevelType value) { levelType = value; }
    int getOneStarScore() const { return oneStarScore; }
    void setOneStarScore(int value) { oneStarScore = value; }
    int getTwoStarScore() const { return twoStarScore; }
    void setTwoStarScore(int value) { twoStarScore = value; }
    int getThreeStarScore() const { return threeStarScore; }
    void setThreeStarScore(int value) { threeStarScore = value; }
    LevelDifficulty getLevelDifficulty() const { return levelDifficulty; }
    void setLevelDifficulty(LevelDifficulty value) { levelDifficulty = value; }
    int getMaxGuestSameTime() const { return maxGuestSameTime; }
    void setMaxGuestSameTime(int value) { maxGuestSameTime = value; }
    int getSearchCandyEffectRate() const { return searchCandyEffectRate; }
    void setSearchCandyEffectRate(int value) { searchCandyEffectRate = value; }

    const CfgMap<int, GamePageCfg>& getAllGamePageCfgs() const { return pages; }
    GamePageCfg* getGamePageCfg(int page) const { return findCfg(pages, page); }
    // Files the page under the number that it has at this moment: a page with the same number is
    // replaced, and a later change of the page's number does not move it in the map. The page must
    // not be null.
    void addPage(GamePageCfg* page) { pages[page->getPage()] = page; }
    // Leaves startPage as it is, so a caller that deletes the start page must name another one;
    // LevelRule reports a start page that the level lacks.
    void deletePage(int page) { pages.erase(page); }

    const CfgList<RoleCfg>& getRoleCfgs() const { return roles; }
    CfgList<RoleCfg>& getRoleCfgs() { return roles; }
    /// What all guests together ask for.
    std::map<TargetCollectType, int> getAllTargetItemMap() const;

    /// What the record held on any of its pages, for the loaders of pictures and animations.
    bool getContainsPortal() const { return contains.portal; }
    bool getContainsLock() const { return contains.lock; }
    bool getContainsJam() const { return contains.jam; }
    bool getContainsIce() const { return contains.ice; }
    bool getContainsIceStick() const { return contains.iceStick; }
    bool getContainsSryup() const { return contains.sryup; }
    bool getContainsNut() const { return contains.nut; }
    bool getContainsBalloon() const { return contains.balloon; }
    bool getContainsGiftBox() const { return contains.giftBox; }
    bool getContainsWindTile() const { return contains.windTile; }
    bool getContainsWool() const { return contains.wool; }
    bool getContainsTie() const { return contains.tie; }
    bool getContainsFrozen() const { return contains.frozen; }
    bool getContainsButter() const { return contains.butter; }
    bool getContainsConveyor() const { return contains.conveyor; }
    bool getContainsPicnic() const { return contains.picnic; }
    bool getContainsUmbrella() const { return contains.umbrella; }
    bool getContainsBoard() const { return contains.board; }
    // A hat is looked up by its colour and by whether it is a column hat, so a red row hat does
    // not answer for a red column hat.
    bool getContainsHat(ElementColor color, bool isCol) const { return contains.hats.contains({color, isCol}); }
    // The numbers in these names stand for colours and skip 4: 1 red, 2 yellow, 3 blue, 5 green, 6
    // purple.
    bool getContainsHatRow1() const { return getContainsHat(ElementColor::Red, false); }
    bool getContainsHatRow2() const { return getContainsHat(ElementColor::Yellow, false); }
    bool getContainsHatRow3() const { return getContainsHat(ElementColor::Blue, false); }
    bool getContainsHatRow5() const { return getContainsHat(ElementColor::Green, false); }
    bool getContainsHatRow6() const { return getContainsHat(ElementColor::Purple, false); }
    bool getContainsHatCol1() const { return getContainsHat(ElementColor::Red, true); }
    bool getContainsHatCol2() const { return getContainsHat(ElementColor::Yellow, true); }
    bool getContainsHatCol3() const { return getContainsHat(ElementColor::Blue, true); }
    bool getContainsHatCol5() const { return getContainsHat(ElementColor::Green, true); }
    bool getContainsHatCol6() const { return getContainsHat(ElementColor::Purple, true); }

    /// The level's place on a level map, or null.
    LevelPointCfg* getPointCfg() const { return point.get(); }
    void setPointCfg(LevelPointCfg* value) { point = value; }
    // Without a point this gives a default Vec2, so a caller that must tell the two cases apart
    // has to ask getPointCfg.
    Vec2 getMapPosition() const { return point ? point->getPosition() : Vec2{}; }
    // Page 1 stands in when there is no point; a point built without a record answers 0 instead.
    int getMapPage() const { return point ? point->getPage() : 1; }

    /// Writes the level back, after fitting its pages to their tiles and its maltose targets to its maltose boxes.
    VLDictionary* createCfgDic();

private:
    // Every flag starts false and the set starts empty, so a level in which nothing was noted
    // reports none of them.
    struct Contents {
        bool portal = false;
        bool lock = false;
        bool jam = false;
        bool ice = false;
        bool iceStick = false;
        bool sryup = false;
        bool nut = false;
        bool balloon = false;
        bool giftBox = false;
        bool windTile = false;
        bool wool = false;
        bool tie = false;
        bool frozen = false;
        bool butter = false;
        bool conveyor = false;
        bool picnic = false;
        bool umbrella = false;
        bool board = false;
        std::set<std::pair<ElementColor, bool>> hats;

        void notePage(const GamePageCfg& page);
        void noteTile(const TileCfg& tile);
        void notePiece(const ElementCfg& piece);
        void noteSpread(const ElementCfg& spread);
    };

    void fitMaltoseTargets();

    int levelID = 1;
    // Below the least of 1 that LevelRule accepts, so a level needs its moves set before it can
    // pass the check.
    int moves = 0;
    int startPage = 1;
    LevelType levelType = LevelType::Normal;
    // The three defaults already rise, as LevelRule demands of star scores.
    int oneStarScore = 1;
    int twoStarScore = 2;
    int threeStarScore = 3;
    LevelDifficulty levelDifficulty = LevelDifficulty::Normal;
    int maxGuestSameTime = 2;
    int searchCandyEffectRate = 0;
    CfgMap<int, GamePageCfg> pages;
    CfgList<RoleCfg> roles;
    Contents contains;
    RefPtr<LevelPointCfg> point;
};

}  // namespace game
