/*
 * Builds and animates the card that shows one prompt. The constructor stacks the texts, the time
 * bar and the buttons in a panel just tall enough for them. After that the owner drives it,
 * passing in the prompt's age and asking which button lies under a point. The card keeps no clock
 * and answers nothing itself.
 */
#include "host/desktop/PromptCard.h"

#include <algorithm>

#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace host {
namespace {

using namespace engine;

constexpr char kFont[] = "Font/PoetsenOne-Regular.ttf";
constexpr float kCardWidth = 400;
constexpr float kMargin = 34;
constexpr float kGap = 16;
constexpr float kTextWidth = kCardWidth - 2 * kMargin;
constexpr Size kButtonSize{260, 56};
constexpr Size kBarSize{260, 18};
constexpr float kOpeningSeconds = 0.15f;
constexpr Color kVeil{24, 12, 48, 200};

/// The named picture stretched to a size; an empty box if it is missing, so that the prompt can still be answered.
Node* stretched(const std::string& name, Size size) {
    Node* node = make<NineSlice>("Host/" + name + ".png");
    if (!node) node = make<Node>();
    node->setAnchorPoint(Anchor::Center);
    node->setContentSize(size);
    return node;
}

Label* makeText(const std::string& text, float size, Color color) {
    // The null is erased from the rows later, so an empty text takes up neither height nor a gap.
    if (text.empty()) return nullptr;
    auto* label =
        make<Label>(text, kFont, TextFormat{.fontSize = size, .maxLineWidth = kTextWidth, .hAlign = HAlign::Center});
    if (label) label->setTextColor(color);
    return label;
}

Node* makeButton(const std::string& title, bool isMain) {
    Node* button = stretched(isMain ? "MainButton" : "OtherButton", kButtonSize);
    if (auto* label = button->addChildAt(makeText(title, 24, kWhite), kButtonSize.at(0.5f, 0.55f))) {
        label->setOutline(Color::hex(isMain ? 0x1B7A0A : 0x115FAE), 2);
        // A long title shrinks to the button's width less a gap on each side, 260 - 2 * 16 = 228:
        // one that is 285 wide gets scale 0.8, while a short one keeps its size.
        label->setScale(std::min(1.f, (kButtonSize.width - 2 * kGap) / label->getWidth()));
    }
    return button;
}

}  // namespace

PromptCard::PromptCard(const Prompt& prompt) : ColorLayer(kVeil), duration(prompt.seconds) {
    std::vector<Node*> rows{makeText(prompt.title, 32, Color::hex(0x5B1AA6)),
                            makeText(prompt.message, 21, Color::hex(0xA3466A))};
    if (duration > 0) rows.push_back(makeTimeBar());
    // The list is still empty for the first title, so only that one gets the main look. Keeping
    // the prompt's order makes a position in this list the index that onAnswer receives.
    for (const auto& title : prompt.buttons) rows.push_back(buttons.emplace_back(makeButton(title, buttons.empty())));
    std::erase(rows, nullptr);

    // Each row adds its height and a gap, so one gap is taken off beforehand. Two buttons alone
    // give 52 + 72 + 72 = 196, which is 34 + 56 + 16 + 56 + 34.
    float height = 2 * kMargin - kGap;
    for (const Node* row : rows) height += row->getHeight() + kGap;
    panel = addChildAt(stretched("Card", {kCardWidth, height}), winCenter());

    float top = height - kMargin;
    for (Node* row : rows) {
        panel->addChildAt(row, {kCardWidth / 2, top - row->getHeight() / 2});
        top -= row->getHeight() + kGap;
    }
    setAge(0);
}

Node* PromptCard::makeTimeBar() {
    Node* track = stretched("Track", kBarSize);
    timeFill = track->addChild(stretched("Fill", kBarSize));
    timeFill->setAnchorPoint(Anchor::BottomLeft);
    return track;
}

int PromptCard::buttonAt(Vec2 point) const {
    const auto hit = std::ranges::find_if(buttons, [&](const Node* button) { return button->hitTest(point); });
    return hit == buttons.end() ? Prompt::kNoButton : static_cast<int>(hit - buttons.begin());
}

void PromptCard::highlight(int button) {
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->setScale(i == button ? 1.06f : 1.f);
}

void PromptCard::setAge(float seconds) {
    // Halfway through the opening, at 0.075 seconds, the panel has scale 0.95 and the veil opacity
    // 100 of its 200.
    const float opened = std::min(seconds / kOpeningSeconds, 1.f);
    panel->setScale(std::lerp(0.9f, 1.f, opened));
    setOpacity(static_cast<int>(kVeil.a * opened));
    // The fill exists only for a positive duration, so the division is defined. Its width starts
    // at the bar's height, 18, and reaches 139 after 2 of 4 seconds.
    if (timeFill) {
        timeFill->setContentSize({std::lerp(kBarSize.height, kBarSize.width, seconds / duration), kBarSize.height});
    }
}

}  // namespace host
