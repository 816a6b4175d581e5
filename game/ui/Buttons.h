#pragma once

#include <string>

#include "game/ui/Labels.h"
#include "game/ui/ScaleMenuItem.h"

namespace game {

/// The buttons of the sheet that all dialogs share.
enum class Button { Green, Red, Dark, BigGreen, BigDark };

/// "AlertBase/btn_green.png" and its kin.
std::string frameOf(Button kind);

/// A callback that first plays the button sound. An action that plays it too is heard once.
MenuCallback withClick(MenuCallback action);

/// A clicking button whose one face is a frame or any node; what is written on it goes into `getNormalImage()`.
/// The name is the one by which scripts tap it.
ScaleMenuItem* makeButton(const std::string& name, const std::string& frame, MenuCallback action, bool idle = false);
ScaleMenuItem* makeButton(const std::string& name, Node* face, MenuCallback action, bool idle = false);

/// Writes the text of a key on a button's face, `lift` above its middle. Unless the look says otherwise, a long text
/// shrinks to the face.
AutoLocalizeLabel* addCaption(Node* face, const std::string& key, TextLook look, float lift);
/// The face of a shared button with its caption, in the style that goes with its colour.
Sprite* makeButtonFace(Button kind, const std::string& key, const LanguageFitNumber& size);

}  // namespace game
