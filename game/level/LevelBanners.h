#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "game/config/TargetCollectType.h"

// What a level announces across the screen.

namespace engine {
class SkeletonAnimation;
class Sprite;
}  // namespace engine

namespace game {

class LevelCfg;

inline constexpr float kTargetIconScale = 0.95f;

/// The picture of a target with the number wanted, as banners show it.
Sprite* makeTargetIcon(TargetCollectType kind, int count);

/// Opens a level by showing what the guests will ask for.
class TargetBanner : public Node {
public:
    /// Called when the banner has been up for its full time.
    std::function<void()> enteredCallback;

    /// Without a configuration there are no icons.
    bool init(const LevelCfg* cfg);
    bool hasEntered() const { return entered; }
    /// Folds the banner away and removes it.
    void leave();

private:
    void addIcons(const LevelCfg& cfg);
    void growIn(Node* item, float scale);

    SkeletonAnimation* spine = nullptr;
    /// The title and the icons.
    std::vector<Node*> items;
    bool entered = false;
};

/// "Tap to skip", which is shown during the last bonus.
class SkipHint : public Node {
public:
    bool init();

    void comeIn();
    void hide();
    void fadeAway();
    /// Whether the hint is fully there, and has not been taken up yet.
    bool isReady() const { return ready; }
    void use() { ready = false; }

private:
    Node* background = nullptr;
    Node* label = nullptr;
    bool ready = false;
};

// These play in the middle of the window, on a layer of any scale, and remove themselves.

/// Pops a word of praise, such as "good", up.
void playPraise(Node* layer, const std::string& word, std::function<void()> done);
/// Says that no move is left, and then, if so, that the board is shuffled.
void playNoMatches(Node* layer, bool willShuffle, std::function<void()> done);
void playLevelComplete(Node* layer);

}  // namespace game
