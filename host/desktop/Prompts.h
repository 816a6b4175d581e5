#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace host {

/// Something that a phone would show over the game: an advertisement, the store's question, a system alert.
struct Prompt {
    static constexpr int kNoButton = -1;

    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// The button that the back key stands for.
    int backButton = kNoButton;
    /// Closes by itself after so long, with `kNoButton`; 0 to wait for the player.
    float seconds = 0;
    std::function<void(int button)> onAnswer;
};

class PromptCard;

/// Shows prompts one at a time, in order. They stand outside the game's scene, which is frozen while one is open.
class Prompts {
public:
    void show(Prompt prompt);
    /// A text with one button that only closes it.
    void notify(std::string title, std::string message);

    bool isOpen() const { return !queue.empty(); }
    /// What to draw over the game; null when none is open.
    engine::Node* getCard();

    void step(float seconds);
    void touch(engine::TouchPhase phase, engine::Vec2 point);
    void pressBack();

private:
    void answer(int button);

    std::deque<Prompt> queue;
    engine::RefPtr<PromptCard> card;
    float age = 0;
    int pressedButton = Prompt::kNoButton;
};

/// One of the host's own texts, in the game's language.
std::string hostText(const std::string& key);

}  // namespace host
