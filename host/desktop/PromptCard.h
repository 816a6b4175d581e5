#pragma once

#include <vector>

#include "engine/render/ColorLayer.h"
#include "host/desktop/Prompts.h"

namespace host {

/// The look of a prompt: a card on a dark veil, with its buttons in a column or a bar that counts its time.
class PromptCard : public engine::ColorLayer {
public:
    explicit PromptCard(const Prompt& prompt);

    int buttonAt(engine::Vec2 point) const;
    void highlight(int button);
    /// The card is outside the scene, where no action runs, so its host tells it the time.
    void setAge(float seconds);

private:
    engine::Node* makeTimeBar();

    engine::Node* panel = nullptr;
    std::vector<engine::Node*> buttons;
    engine::Node* timeFill = nullptr;
    float duration;
};

}  // namespace host
