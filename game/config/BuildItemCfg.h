#pragma once

#include "engine/core/Geometry.h"
#include "game/config/BuildItemGetType.h"
#include "game/config/Cfg.h"

namespace engine {
class Node;
}

namespace game {

class CfgValue;
class CfgWriter;

/// A point of a room, in pixels of the 1620 x 2880 resolution.
struct RoomPoint {
    Vec2 pixels;
    /// The height is measured from the bottom of the screen rather than of the room.
    bool fromScreenBottom = false;

    static RoomPoint read(CfgValue record);
    void write(CfgWriter& record) const;
    /// In design units. Without a parent there is no telling where the screen's bottom is.
    Vec2 within(const Node* parent) const;
};

/// A piece of furniture or decoration, or a shadow of one.
class BuildItemCfg : public Ref {
public:
    explicit BuildItemCfg(VLDictionary* record = nullptr);

    int getBuildItemID() const { return buildItemID; }
    BuildItemGetType getBuildItemGetType() const { return buildItemGetType; }
    /// 0 for an item that is not sold for coins.
    int getCostCoin() const { return costCoin; }
    /// Whether the picture is a file of its own rather than a frame in one of the room's sprite packs.
    bool getIsSingleImage() const { return isSingleImage; }
    int getPackIndex() const { return packIndex; }
    int getZOrder() const { return zOrder; }
    bool getIgnoreTransparentTouch() const { return ignoreTransparentTouch; }
    bool getTouchEnabled() const { return touchEnabled; }
    const CfgList<BuildItemCfg>& getAllShadowItems() const { return shadows; }

    bool getRelativeScrBot() const { return point.fromScreenBottom; }
    Vec2 getItemPos(const Node* parent) const { return point.within(parent); }
    void setPos(const Vec2& pixels) { point.pixels = pixels; }

    VLDictionary* getCfgDic() const;

private:
    int buildItemID = 0;
    BuildItemGetType buildItemGetType = BuildItemGetType::Free;
    int costCoin = 0;
    bool isSingleImage = false;
    int packIndex = 0;
    int zOrder = 0;
    bool ignoreTransparentTouch = true;
    bool touchEnabled = true;
    RoomPoint point;
    CfgList<BuildItemCfg> shadows;
};

}  // namespace game
