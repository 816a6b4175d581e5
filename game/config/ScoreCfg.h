#pragma once

#include <array>

#include "game/config/Cfg.h"

namespace game {

class ElementData;

/// The points of cleared pieces, specials and their pairs, combos and moves left.
class ScoreCfg : public Ref {
public:
    static constexpr int kComboSteps = 5;

    explicit ScoreCfg(VLDictionary* record = nullptr);

    /// The points of one cleared piece. `forTarget`: a guest on stage collects it.
    int getScore(ElementData* element, int matchSize, int combo, bool forTarget) const;
    /// The multiplier of a candy's points in the given combo of a move.
    float getComboScoreTime(int combo) const;

    /// Per move left at a win: the first three, and the rest.
    int getLeftMoveScore() const { return points("MoveBonus"); }
    int getLeftMoveAfter3Score() const { return points("MoveBonusAfter3"); }

    /// One special.
    int getMissileScore() const { return points("Missile"); }
    int getRowColScore() const { return points("RowCol"); }
    int getBombScore() const { return points("Bomb"); }
    int getSameScore() const { return points("Same"); }

    /// Two specials swapped with each other.
    int getMissileMissileScore() const { return points("MissileMissle"); }
    int getMissileRowColScore() const { return points("MissileRowCol"); }
    int getMissileBombScore() const { return points("MissileBomb"); }
    int getRowColRowColScore() const { return points("RowColRowCol"); }
    int getRowColBombScore() const { return points("RowColBomb"); }
    int getBombBombScore() const { return points("BombBomb"); }
    int getSameMissileScore() const { return points("SameMissile"); }
    int getSameRowColScore() const { return points("SameRowCol"); }
    int getSameBombScore() const { return points("SameBomb"); }
    int getSameSameScore() const { return points("SameSame"); }

    /// The bonus for a piece that a guest collects.
    int getTargetCandyScore() const { return points("TargetCandy"); }
    int getTargetJellyScore() const { return points("TargetJelly"); }
    int getTargetJamScore() const { return points("TargetJam"); }
    int getTargetIceStickScore() const { return points("TargetIceStick"); }
    int getTargetCherryScore() const { return points("TargetCherry"); }
    int getTargetChocoScore() const { return points("TargetChoco"); }
    int getTargetNutScore() const { return points("TargetNut"); }
    int getTargetWoolScore() const { return points("TargetWool"); }
    int getTargetUmbrellaScore() const { return points("TargetUmbrella"); }
    int getTargetLampsScore() const { return points("TargetLamps"); }
    int getTargetToyboxScore() const { return points("TargetToybox"); }
    int getTargetShrubScore() const { return points("TargetShrub"); }
    int getTargetBottleScore() const { return points("TargetBottle"); }
    int getTargetCompassScore() const { return points("TargetCompass"); }
    int getTargetStatueScore() const { return points("TargetStatue"); }
    int getTargetMaltoseScore() const { return points("TargetMaltose"); }
    int getTargetHABalloonScore() const { return points("TargetHABalloon"); }
    int getTargetCottonScore() const { return points("TargetCotton"); }
    int getTargetPuzzleScore() const { return points("TargetPuzzle"); }
    int getTargetBreadScore() const { return points("TargetBread"); }

private:
    /// The points per candy in a match of three, of four, and of five or more.
    using CandyScores = std::array<int, 3>;

    int points(std::string_view key) const;
    int targetBonus(ElementData* element) const;

    std::map<std::string, int, std::less<>> scores;
    std::array<float, kComboSteps> comboTimes{};
    CandyScores normalCandyScores{};
    CandyScores targetCandyScores{};
};

}  // namespace game
