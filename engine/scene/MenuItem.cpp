/*
 * Implements pressable items that differ in how they show their state: by swapping faces, by
 * scaling and greying a label, or by stepping through nested items. Each kind overrides the state
 * changes, passes them to the base class, which keeps the enabled and pressed flags, and then
 * brings its look into line. Activation ends in the base class, which calls the callback only
 * while the item is enabled.
 */
#include "engine/scene/MenuItem.h"

#include "engine/action/Actions.h"

namespace engine {
namespace {

// Differs from `kNoTag`, so replacing the swell leaves untagged actions alone.
constexpr int kSwellTag = -2;
constexpr float kSwellScale = 1.2f;
constexpr float kSwellSeconds = 0.1f;
constexpr Color kDisabledLabelColor{126, 126, 126};

}  // namespace

MenuItem::MenuItem(MenuCallback onActivate) : callback(std::move(onActivate)) { setAnchorPoint(Anchor::Center); }

void MenuItem::activate() {
    // A copy, since the callback may set another.
    if (enabled) MenuCallback{callback}(this);
}

bool MenuItemSprite::init(Node* normal, Node* whenSelected, MenuCallback onActivate) {
    return init(normal, whenSelected, nullptr, std::move(onActivate));
}

bool MenuItemSprite::init(Node* normal, Node* whenSelected, Node* whenDisabled, MenuCallback onActivate) {
    setNormalImage(normal);
    setSelectedImage(whenSelected);
    setDisabledImage(whenDisabled);
    setCallback(std::move(onActivate));
    return true;
}

void MenuItemSprite::setNormalImage(Node* face) {
    replaceFace(normalImage, face);
    if (face) setContentSize(face->getContentSize());
}

void MenuItemSprite::replaceFace(RefPtr<Node>& slot, Node* face) {
    // The slot is updated before the comparison below, so the old face is removed only when no
    // slot uses it any longer. One node may thus serve as both the normal and the selected face.
    const RefPtr<Node> old = std::exchange(slot, face);
    if (old && old != normalImage && old != selectedImage && old != disabledImage) removeChild(old.get());
    if (face && face->getParent() != this) addChild(face)->setAnchorPoint(Anchor::BottomLeft);
    showCurrentFace();
}

void MenuItemSprite::showCurrentFace() {
    const RefPtr<Node>& wanted = !isEnabled() ? disabledImage : isSelected() ? selectedImage : normalImage;
    // Faces are compared by node, not by slot, so a shared one stays visible. A disabled button
    // without a disabled face falls back to the normal one.
    const Node* shown = wanted ? wanted.get() : normalImage.get();
    for (Node* face : {normalImage.get(), selectedImage.get(), disabledImage.get()})
        if (face) face->setVisible(face == shown);
}

void MenuItemSprite::setEnabled(bool value) {
    if (value == isEnabled()) return;
    MenuItem::setEnabled(value);
    // A press does not outlast being disabled, even in a subclass that ignores `unselected` while it is.
    MenuItem::unselected();
    showCurrentFace();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showCurrentFace();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showCurrentFace();
}

MenuItemLabel::MenuItemLabel(Node* text, MenuCallback onActivate) : MenuItem(std::move(onActivate)) {
    setCascade(true);
    setLabel(text);
}

void MenuItemLabel::setLabel(Node* text) {
    if (text != label.get()) {
        removeChild(label.get());
        label = addChild(text);
    }
    if (!label) return;
    label->setAnchorPoint(Anchor::BottomLeft);
    setContentSize(label->getContentSize());
}

void MenuItemLabel::setEnabled(bool value) {
    if (label && value != isEnabled()) {
        // Saved only on a real change; disabling twice would otherwise store the grey as the
        // colour to restore.
        if (!value) enabledColor = label->getColor();
        label->setColor(value ? enabledColor : kDisabledLabelColor);
    }
    MenuItem::setEnabled(value);
}

void MenuItemLabel::selected() {
    // The scale is read only at rest. If a press came while the label was shrinking back and stood
    // at 1.1, taking that as the resting scale would make the label grow with every quick tap.
    if (!isSelected() && !hasAction(kSwellTag)) restingScale = getScale();
    MenuItem::selected();
    replaceAction(scaleTo(kSwellSeconds, restingScale * kSwellScale), kSwellTag);
}

void MenuItemLabel::unselected() {
    // Tested before the base class clears the flag, so an item that was not pressed keeps its
    // scale.
    if (isSelected()) replaceAction(scaleTo(kSwellSeconds, restingScale), kSwellTag);
    MenuItem::unselected();
}

void MenuItemLabel::activate() {
    // A menu calls `unselected` just before this, so the shrinking has only begun. It is cut
    // short, and the callback finds the label at its resting scale.
    if (hasAction(kSwellTag)) {
        stopActionByTag(kSwellTag);
        setScale(restingScale);
    }
    MenuItem::activate();
}

MenuItemToggle::MenuItemToggle(const std::vector<MenuItem*>& items, MenuCallback onActivate)
    : MenuItem(std::move(onActivate)) {
    setCascade(true);
    for (MenuItem* item : items)
        if (item) states.emplace_back(addChild(item));
    // Does nothing when there are no items, which leaves `getCurrentItem` null.
    setSelectedIndex(0);
}

MenuItem* MenuItemToggle::getCurrentItem() const {
    return states.empty() ? nullptr : states[static_cast<std::size_t>(index)].get();
}

void MenuItemToggle::setSelectedIndex(int value) {
    // An index outside the list is ignored. Past this check the list cannot be empty, so `current`
    // is not null below.
    if (value < 0 || value >= std::ssize(states)) return;
    index = value;
    MenuItem* current = getCurrentItem();
    for (const RefPtr<MenuItem>& state : states) state->setVisible(state.get() == current);
    setContentSize(current->getContentSize());
    // Items are anchored at their centre, so this centres the current one in the box that has just
    // taken its size.
    current->setPosition(getContentCenter());
}

void MenuItemToggle::setEnabled(bool value) {
    MenuItem::setEnabled(value);
    for (const RefPtr<MenuItem>& state : states) state->setEnabled(value);
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* current = getCurrentItem()) current->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* current = getCurrentItem()) current->unselected();
}

void MenuItemToggle::activate() {
    // Wraps round: three states go 0, 1, 2, 0. The callback runs afterwards and reads the new
    // index; the callbacks of the nested items are not called.
    if (isEnabled()) setSelectedIndex(index + 1 < std::ssize(states) ? index + 1 : 0);
    MenuItem::activate();
}

}  // namespace engine
