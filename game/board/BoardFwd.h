/*
 * Lets the board's headers hold pointers and lists of these classes without including their
 * definitions, which keeps the headers from including one another in a circle. Code that creates
 * one of them, calls its methods or converts it to a base class must include the class's own
 * header.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/Prelude.h"

// The classes that the board's headers only name.

namespace game {

// An enum class declared without an underlying type uses int, so it can be passed by value from
// here on. Its definition must keep int as well.
enum class GameAnimation;

class BalloonSprite;
class BlastCandySprite;
class BoardSprite;
class CandyLayer;
class CandySprite;
class ClearableElementData;
class ClearableSprite;
class CloudLayer;
class CrystalSprite;
class DrinkSprite;
class DynamiteSprite;
class EffectSprite;
class ElementData;
class ElementLayer;
class ElementMatchingQueue;
class ElementSprite;
class ElementsLayerData;
class GameData;
class GameLayer;
class GamePageData;
class GamePageLayer;
class GiftBoxSprite;
class GlobeSprite;
class GroupMatchingElements;
class GuideStepCfg;
class HABalloonSprite;
class HatSprite;
class HintResult;
class LampsSprite;
class LaserSprite;
class LouversClearResult;
class MaltoseBoxSprite;
class MoveableSprite;
class PicnicData;
class PlaneData;
class PlaneSprite;
class PuzzlePieceSprite;
class PuzzleSprite;
class RoleData;
class RoleSprite;
class ShrubLayer;
class TargetItemData;
class TieLineData;
class TieSprite;
class TileData;
class TilesLayerData;
class UmbrellaSprite;
class VacuumsSprite;
class WoolSprite;

/// A list that keeps its sprites alive.
template <class T>
using SpriteList = std::vector<RefPtr<T>>;

}  // namespace game
