/*
 * Shows a text whose letters can be coloured, changed and animated one by one. setString takes the
 * # marks out, notes the ranges between them and has the letters coloured accordingly. The methods
 * for one letter go through letterAt and those for all through allLetters. Animations for the
 * whole text meet in runStaggered, which gives each letter its own delay.
 */
#include "game/ui/LabelAnimated.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Text.h"

namespace game {

LabelAnimated* LabelAnimated::createWithLocalizationTTF(const std::string& text, float fontSize, float maxWidth,
                                                        HAlign hAlign, VAlign vAlign) {
    auto* label = make<LabelAnimated>();
    label->initWithLocalizationTTF(text, fontSize, maxWidth, hAlign, vAlign);
    return label;
}

// "ab#cd#e" shows "abcde" with the red range 2 to 3. Positions count characters of the shown text,
// not bytes or marks. A mark that is never closed colours everything to the end.
void LabelAnimated::setString(const std::string& markedText) {
    redRanges.clear();
    std::u32string shown;
    bool marking = false;
    for (const char32_t character : decodeUtf8(markedText)) {
        const int index = static_cast<int>(shown.size());
        if (character == U'#') {
            marking = !marking;
            // The range starts out empty, ending before it begins, and grows with each character.
            // "##" therefore colours nothing.
            if (marking) redRanges.emplace_back(index, index - 1);
            continue;
        }
        if (marking) redRanges.back().second = index;
        shown += character;
    }
    // The letter sprites of the old text go first, along with whatever scale, rotation or actions
    // they had.
    removeAllChildren();
    LabelExt::setString(encodeUtf8(shown));
    // The ranges belong to the new text, so the colours can only be given once it is set.
    refreshTextColor();
}

// Colours

void LabelAnimated::setNormalTextColor(Color value) {
    normalColor = value;
    refreshTextColor();
}

void LabelAnimated::setRedTextColor(Color value) {
    redColor = value;
    refreshTextColor();
}

bool LabelAnimated::ifRedText(int index) const {
    // Both ends belong to the range.
    return std::ranges::any_of(redRanges,
                               [index](auto range) { return range.first <= index && index <= range.second; });
}

void LabelAnimated::refreshTextColor() {
    for (int index = 0; index < getLength(); ++index)
        if (Sprite* letter = getLetter(index)) letter->setColor(ifRedText(index) ? redColor : normalColor);
}

// One letter

Sprite* LabelAnimated::letterAt(int index) const {
    // The index counts the node's children. Out of range, or at a child that isn't a sprite, the
    // result is null and the setters for one letter do nothing.
    return index >= 0 && index < getChildCount() ? dynamic_cast<Sprite*>(getOwnChildren()[index].get()) : nullptr;
}

void LabelAnimated::setCharScale(int index, float factor) {
    if (Sprite* letter = letterAt(index)) letter->setScale(factor);
}

void LabelAnimated::setCharOpacity(int index, float value) {
    // The fraction is cut off, not rounded: 127.9 becomes 127.
    if (Sprite* letter = letterAt(index)) letter->setOpacity(static_cast<int>(value));
}

void LabelAnimated::setCharRotation(int index, float degrees) {
    if (Sprite* letter = letterAt(index)) letter->setRotation(degrees);
}

void LabelAnimated::runActionOnSpriteAtIndex(int index, Action* action) {
    if (Sprite* letter = letterAt(index)) letter->runAction(action);
}

// All letters

void LabelAnimated::setAllCharsScale(float factor) {
    for (Sprite* letter : allLetters()) letter->setScale(factor);
}

void LabelAnimated::setAllCharsOpacity(float value) {
    for (Sprite* letter : allLetters()) letter->setOpacity(static_cast<int>(value));
}

void LabelAnimated::setAllCharsRotation(float degrees) {
    for (Sprite* letter : allLetters()) letter->setRotation(degrees);
}

void LabelAnimated::offsetAllCharsPositionBy(Vec2 offset) {
    // Moves from where each letter is now, so repeated calls add up.
    for (Sprite* letter : allLetters()) letter->setPosition(letter->getPosition() + offset);
}

void LabelAnimated::stopActionsOnAllSprites() {
    for (Sprite* letter : allLetters()) letter->stopAllActions();
}

void LabelAnimated::runActionOnAllSprites(const LetterAction& action, bool remove, Done done) {
    runStaggered(action, 0, 0, remove, std::move(done));
}

void LabelAnimated::runActionOnAllSpritesSequentially(const LetterAction& action, float duration, bool remove,
                                                      Done done) {
    // The duration is the time over which the starts are spread, not the length of the animation:
    // the last letter only begins when it is over.
    runStaggered(action, 0, duration, remove, std::move(done));
}

void LabelAnimated::runActionOnAllSpritesSequentiallyReverse(const LetterAction& action, float duration, bool remove,
                                                             Done done) {
    runStaggered(action, duration, 0, remove, std::move(done));
}

// Takes a function rather than an action, because each letter needs an action of its own and calls
// it for one.
void LabelAnimated::runStaggered(const LetterAction& action, float firstWait, float lastWait, bool remove, Done done) {
    Action* finish = done ? call(std::move(done)) : nullptr;
    const std::vector<Sprite*> sprites = allLetters();
    // Whoever waits for a text of nothing but blanks is still told.
    if (sprites.empty()) runAction(finish);

    // Without letters this is -1 and the loop below doesn't run, so finish isn't used twice.
    const int last = static_cast<int>(sprites.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        // Spreads the waits evenly: four letters from 0 to 3 wait 0, 1, 2 and 3 seconds. A single
        // letter starts at once, which also avoids dividing by zero.
        const float wait = last == 0 ? 0 : firstWait + (lastWait - firstWait) * i / last;
        sprites[i]->runAction(sequence(delay(wait), action(), i == last ? finish : nullptr,
                                       i == last && remove ? removeSelf() : nullptr));
    }
}

}  // namespace game
