#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/config/RoleType.h"

namespace game {

class GameData;
class GirlSprite;
class RoleData;
class RoleSprite;

/// The guests of a run. They walk in from the right to their places at the counter, wait for their order and leave to
/// the left. An index is a guest's position among all guests of the level; a place is a spot at the counter.
class RolesLayer : public Layer {
public:
    /// Called when a guest has turned at its place, when it leaves it, and when it has settled there.
    std::function<void(int place, RoleType)> bottleEnterCallback;
    std::function<void(int place)> getBottleCallback;
    std::function<void(int place)> roleArrivedCallback;

    /// Fails without a run.
    bool init(GameData* run);

    /// Null unless that guest is on stage.
    RoleSprite* getRoleSprite(int index) const;
    /// The shop has no girl behind its counter, so this is null.
    GirlSprite* getGirlSprite() const { return girlSprite; }

    Vec2 getGuestLocation(int place, RoleType type) const;
    Vec2 getLionLocation(int member) const;
    Vec2 getBearLocation(int member) const;
    Vec2 getGuestLocationInWorld(int place, RoleType type) const { return toWorld(getGuestLocation(place, type)); }
    Vec2 getLionLocationInWorld(int member) const { return toWorld(getLionLocation(member)); }
    Vec2 getBearLocationInWorld(int member) const { return toWorld(getBearLocation(member)); }

    /// Walks in the guests with whom the run starts.
    void firstGuestEnter(float delay);
    /// Lets waiting guests enter while there is room.
    void nextRole(float delay);
    /// Frees the guest's place at once; the guest and its companions set off after the delay.
    void roleLeave(int index, float delay);
    /// Whether somebody is still walking in.
    bool needWaitingEnterRole() const { return !enteringRoles.empty(); }
    /// Makes the guests sad when few moves are left, and cheers them up when there are more again.
    void refreshRoleDepressing();

    /// Dims everyone but this guest for a tutorial, and undoes that.
    void showGuideRole(int index);
    void endGuideRole(int index);

    /// A development aid: walks in a guest of that type, who then turns sad.
    void showDebugAni(RoleType type);

private:
    struct Walk;

    void enterFamily(RoleSprite* head, float delay);
    void enterAlone(RoleSprite* guest, int place, float delay);
    void walkIn(RoleSprite* walker, const Walk& walk);
    void settle(RoleSprite* walker, const Walk& walk);
    void endWalkIn(RoleSprite* walker);
    void walkOut(RoleSprite* walker, int place, float seconds);
    bool isWalkingIn(const RoleData* guest) const;
    bool waitsForCheckpoint(const RoleData* guest) const;
    void restack(int index, int z);

    RefPtr<GameData> gameData;
    GirlSprite* girlSprite = nullptr;
    Node* guideDimLayer = nullptr;
    std::array<bool, 2> placeFree{true, true};
    std::map<int, RefPtr<RoleSprite>> roleSprites;
    std::vector<RefPtr<RoleSprite>> enteringRoles;
};

}  // namespace game
