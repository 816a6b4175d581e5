#pragma once

#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"

namespace engine {

class MenuItem;

/// What a button calls: `[this] {}`, or `[this](MenuItem* sender) {}` (a `Ref*` or `Node*` parameter does as well).
using MenuCallback = Callback<MenuItem*>;

/// A centre-anchored box that can be pressed while it is a child of a `Menu`. By itself it shows nothing.
class MenuItem : public Node {
public:
    explicit MenuItem(MenuCallback onActivate = {});

    void setCallback(MenuCallback onActivate) { callback = std::move(onActivate); }
    virtual void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }
    bool isSelected() const { return pressed; }

    /// The finger came onto the item.
    virtual void selected() { pressed = true; }
    /// The finger left the item or was lifted; in the second case `activate` follows.
    virtual void unselected() { pressed = false; }
    /// Calls the callback, if enabled.
    virtual void activate();

private:
    MenuCallback callback;
    bool enabled = true;
    bool pressed = false;
};

/// A button with up to three faces, of which one shows. A face is any node, or null; the normal one gives the size and
/// stands in for a missing one.
class MenuItemSprite : public MenuItem {
public:
    MenuItemSprite() { setCascade(true); }

    bool init(Node* normal, Node* whenSelected, MenuCallback onActivate = {});
    bool init(Node* normal, Node* whenSelected, Node* whenDisabled, MenuCallback onActivate);

    Node* getNormalImage() const { return normalImage.get(); }
    Node* getSelectedImage() const { return selectedImage.get(); }
    Node* getDisabledImage() const { return disabledImage.get(); }
    void setNormalImage(Node* face);
    void setSelectedImage(Node* face) { replaceFace(selectedImage, face); }
    void setDisabledImage(Node* face) { replaceFace(disabledImage, face); }

    void setEnabled(bool value) override;
    void selected() override;
    void unselected() override;

private:
    void replaceFace(RefPtr<Node>& slot, Node* face);
    void showCurrentFace();

    RefPtr<Node> normalImage;
    RefPtr<Node> selectedImage;
    RefPtr<Node> disabledImage;
};

/// A text that is its own button: it swells while pressed and greys while disabled.
class MenuItemLabel : public MenuItem {
public:
    explicit MenuItemLabel(Node* text, MenuCallback onActivate = {});

    Node* getLabel() const { return label.get(); }
    /// Also takes the label's size, so call it again after the text has changed.
    void setLabel(Node* text);

    void setEnabled(bool value) override;
    void selected() override;
    void unselected() override;
    void activate() override;

private:
    RefPtr<Node> label;
    float restingScale = 1;
    Color enabledColor;
};

/// Shows one of several items and moves on to the next each time it is activated, before its callback runs.
class MenuItemToggle : public MenuItem {
public:
    MenuItemToggle(const std::vector<MenuItem*>& items, MenuCallback onActivate = {});
    MenuItemToggle(MenuItem* first, MenuItem* second, MenuCallback onActivate = {})
        : MenuItemToggle(std::vector{first, second}, std::move(onActivate)) {}

    int getSelectedIndex() const { return index; }
    void setSelectedIndex(int value);
    /// Null when there are no items.
    MenuItem* getCurrentItem() const;

    void setEnabled(bool value) override;
    void selected() override;
    void unselected() override;
    void activate() override;

private:
    std::vector<RefPtr<MenuItem>> states;
    int index = 0;
};

}  // namespace engine
