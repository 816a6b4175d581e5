#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/ui/LabelExt.h"

namespace game {

/// A label whose letters are sprites that can be coloured and moved one by one. What stands between two "#" is drawn in
/// a second colour. Both colours are black until they are set.
class LabelAnimated : public LabelExt {
public:
    /// Makes the action of one letter.
    using LetterAction = std::function<Action*()>;
    using Done = std::function<void()>;

    static LabelAnimated* createWithLocalizationTTF(const std::string& text, float fontSize, float maxWidth = 0,
                                                    HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);

    /// Removes all children. A "#" without a partner marks the rest of the text.
    void setString(const std::string& markedText) override;

    void setNormalTextColor(Color value);
    void setRedTextColor(Color value);
    /// The index counts the code points of the text as it is shown.
    bool ifRedText(int index) const;
    void refreshTextColor();

    // One letter, by its index among the children; blanks have no sprite. An index that is none is ignored.

    void setCharScale(int index, float factor);
    void setCharOpacity(int index, float value);
    void setCharRotation(int index, float degrees);
    void runActionOnSpriteAtIndex(int index, Action* action);

    // All letters

    void setAllCharsScale(float factor);
    void setAllCharsOpacity(float value);
    void setAllCharsRotation(float degrees);
    void offsetAllCharsPositionBy(Vec2 offset);
    void stopActionsOnAllSprites();

    /// `done` follows the last letter's action, and with `remove` that letter then leaves the label.
    void runActionOnAllSprites(const LetterAction& action, bool remove = false, Done done = {});
    /// The same, with the starts spread over the duration: first letter first, or last letter first.
    void runActionOnAllSpritesSequentially(const LetterAction& action, float duration, bool remove = false,
                                           Done done = {});
    void runActionOnAllSpritesSequentiallyReverse(const LetterAction& action, float duration, bool remove = false,
                                                  Done done = {});

    // Effects (LabelAnimatedEffects.cpp)

    void animateInTypeWriter(float duration, bool remove = false, Done done = {});
    void animateInFlyInFromLeft(float duration);
    void animateInFlyInFromRight(float duration);
    void animateInFlyInFromTop(float duration);
    void animateInFlyInFromBottom(float duration);
    void animateInDropFromTop(float duration);
    void animateInSwell(float duration);
    void animateSwell(float duration);
    void animateInRevealFromLeft(float duration);
    void animateJump(float stagger, float height, float jumpTime);
    void animateStretchElastic(float stretchTime, float returnTime, float factor);
    void animateInSpin(float duration, int turns);
    void animateInVortex(float duration, int turns) { animateInVortex(false, true, duration, turns); }
    void animateInVortex(bool remove, bool trails, float duration, int turns);
    void animateRainbow(float duration);
    void flyPastAndRemove();

private:
    Sprite* letterAt(int index) const;
    std::vector<Sprite*> allLetters() const { return getChildren<Sprite>(); }
    /// `firstWait` and `lastWait` are the delays of the first and the last letter.
    void runStaggered(const LetterAction& action, float firstWait, float lastWait, bool remove, Done done);
    /// The screen's size in the label's own space.
    Size screenSize() const;
    void addVortexTrails(float duration, int turns);

    /// Both ends are included.
    std::vector<std::pair<int, int>> redRanges;
    Color normalColor = kBlack;
    Color redColor = kBlack;
};

}  // namespace game
