/*
 * Queues prompts and takes the front one from its card to its answer. The card is made when first
 * needed and dropped with its prompt. Elapsed time, a touch or the back key can each settle the
 * prompt, and all of them end in the same private method, which clears the state for the next in
 * the queue.
 */
#include "host/desktop/Prompts.h"

#include "host/desktop/PromptCard.h"
#include "vantrel2d/service/VLLocalizedString.h"

namespace host {

using namespace engine;

std::string hostText(const std::string& key) {
    return vantrel2d::VLLocalizedString::sharedInstance()->getLocalizedStringThreadSafe(key,
                                                                                        "Text/HostText/HostText.plist");
}

void Prompts::show(Prompt prompt) { queue.push_back(std::move(prompt)); }

void Prompts::notify(std::string title, std::string message) {
    // The last value makes button 0 the back button as well, so the back key closes the notice.
    show({std::move(title), std::move(message), {hostText("ok")}, 0});
}

Node* Prompts::getCard() {
    if (isOpen() && !card) card = makeOwned<PromptCard>(queue.front());
    return card;
}

void Prompts::step(float seconds) {
    if (!getCard()) return;
    age += seconds;
    card->setAge(age);
    if (const float limit = queue.front().seconds; limit > 0 && age >= limit) answer(Prompt::kNoButton);
}

void Prompts::touch(TouchPhase phase, Vec2 point) {
    if (!getCard()) return;
    const int button = card->buttonAt(point);
    // A button counts only if the finger went down and came up on it. A finger that was already
    // down when the prompt opened therefore answers nothing by lifting over a button.
    if (phase == TouchPhase::Began) pressedButton = button;
    const bool onPressedButton = button != Prompt::kNoButton && button == pressedButton;
    const bool fingerDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    card->highlight(onPressedButton && fingerDown ? button : Prompt::kNoButton);
    if (onPressedButton && phase == TouchPhase::Ended) answer(button);
}

void Prompts::pressBack() {
    if (isOpen() && queue.front().backButton != Prompt::kNoButton) answer(queue.front().backButton);
}

void Prompts::answer(int button) {
    // The prompt is moved out and the state reset before the callback runs, because the callback
    // may show another prompt.
    const Prompt answered = std::move(queue.front());
    queue.pop_front();
    card.reset();
    age = 0;
    pressedButton = Prompt::kNoButton;
    if (answered.onAnswer) answered.onAnswer(button);
}

}  // namespace host
