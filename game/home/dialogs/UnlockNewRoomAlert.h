#pragma once

#include "game/data/player/RoomData.h"
#include "game/ui/AlertBase.h"

namespace game {

/// What to say when there is no further room.
enum class UnlockNewRoomTag { None = 0, ComingSoon = 1, Update = 2 };

/// Announces the room that has just opened and leads there, or says that there is none yet. Only its button ends it.
class UnlockNewRoomAlert : public AlertBase {
public:
    ~UnlockNewRoomAlert() override;
    bool init(RoomData* room, UnlockNewRoomTag withoutRoom = UnlockNewRoomTag::None);

    RoomData* getRoomData() const { return roomData; }

    using AlertBase::dismiss;
    using AlertBase::showInNode;
    void showInNode(Node* node, Animation) override;
    void dismiss(Animation) override;

    void loadResources() override;
    void unloadResources() override;
    float alertShadowOpacity() override { return 0.6f; }
    float alertContainerScale() override { return 1; }

private:
    void addPicture();
    void addWordsAndButton();
    void revealPicture();
    void enterAction();
    void updateAction();

    RefPtr<RoomData> roomData;
    UnlockNewRoomTag unlockTag = UnlockNewRoomTag::ComingSoon;
    Node* titleLabel = nullptr;
    Node* subtitleLabel = nullptr;
    Node* frame = nullptr;
    Node* darkSprite = nullptr;
    Node* roomSprite = nullptr;
    Node* actionButton = nullptr;
    UISpineAnimation* ribbonAnimation = nullptr;
    UISpineAnimation* lightAnimation = nullptr;
};

}  // namespace game
