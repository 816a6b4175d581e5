/*
 * Builds the parts a dialog is put together from: stretched backgrounds, labels, fields and
 * buttons. Backgrounds are returned without being added, while labels and fields go through add
 * and buttons into alertMenu. Methods that use the shared art request kAlertBaseSheet before they
 * name a picture of it. containerNode must exist before a label without a width of its own is
 * added, and alertMenu before a button is.
 */
#include "engine/core/Text.h"
#include "engine/render/NineSlice.h"
#include "game/ui/AlertBase.h"

namespace game {
namespace {

// In layout units, from the pictures of the usual panel.
constexpr float kTitleRoom = 880;
constexpr float kPanelMargins = 260;

/// A picture file that grows longer in a narrow band at mid-height.
Sprite* lengthened(const std::string& file, float heightFactor) {
    auto* picture = make<NineSlice>();
    picture->setPicture(file);
    // The natural size is read before setContentSize replaces it. With a factor of 1.5, a picture
    // 400 high becomes 600 high at the same width, and backgroundScale() then applies on top.
    const Size size = picture->getContentSize();
    picture->setCapInsets({size.width, size.height / 2, size.width, 10});
    picture->setContentSize({size.width, size.height * heightFactor});
    picture->setScale(backgroundScale());
    picture->setCascadeOpacity(true);
    return picture;
}

// The numeric value of the difficulty is part of the name: value 1 with "AlertBG/AlertBG" and
// "webp" gives "AlertBG/AlertBG_1.webp". Renumbering the enum would therefore pick other pictures.
std::string nameFor(const char* stem, LevelDifficulty difficulty, const char* suffix) {
    return format("%s_%d.%s", stem, static_cast<int>(difficulty), suffix);
}

}  // namespace

void AlertBase::loadSheets(std::initializer_list<Sheet> sheets) {
    for (const Sheet& sheet : sheets) sheet.loadInto(spriteFrameLoader);
}

Sprite* AlertBase::makePanel(float heightFactor, LevelDifficulty difficulty) {
    Sprite* panel = lengthened(nameFor("AlertBG/AlertBG", difficulty, "webp"), heightFactor);
    panel->setFlippedX(isRightToLeft());
    return panel;
}

Sprite* AlertBase::makeBackground(const std::string& file, float heightFactor) {
    backgroundFile = file;
    return lengthened(file, heightFactor);
}

AutoLocalizeLabel* AlertBase::addLabel(const std::string& key, TextLook look, Vec2 point) {
    // A look with neither a width nor a box is fitted to the container less its margins. One that
    // sets either keeps it, which is how addTitle gets its own room.
    if (look.fitWidth <= 0 && look.fitBox.isEmpty()) look.fitWidth = containerNode->getWidth() - px(kPanelMargins);
    return add(localizedLabel(key, look), point);
}

AutoLocalizeLabel* AlertBase::addTitle(const std::string& key, const LanguageFitNumber& size, float y,
                                       LevelDifficulty difficulty) {
    return addLabel(key, {.size = size, .effect = titleEffect(difficulty), .fitWidth = px(kTitleRoom)}, centered(y));
}

Sprite* AlertBase::addField(Size size, Vec2 point, LevelDifficulty difficulty) {
    loadSheets({kAlertBaseSheet});
    auto* field = make<NineSlice>();
    field->setPicture(nameFor("AlertBase/content_bg", difficulty, "png"));
    field->setContentSize(size);
    field->setCascadeOpacity(true);
    return add(field, point);
}

// Requests no sheet itself, so the frame must be available before the call; addCloseButton sees to
// that first.
ScaleMenuItem* AlertBase::addButton(const std::string& name, const std::string& frame, Vec2 point,
                                    MenuCallback action) {
    return alertMenu->addChildAt(makeButton(name, frame, std::move(action)), point);
}

ScaleMenuItem* AlertBase::addButton(const std::string& name, Button kind, const std::string& key,
                                    const LanguageFitNumber& size, Vec2 point, MenuCallback action) {
    loadSheets({kAlertBaseSheet});
    return alertMenu->addChildAt(makeButton(name, makeButtonFace(kind, key, size), std::move(action)), point);
}

ScaleMenuItem* AlertBase::addCloseButton(Vec2 point, LevelDifficulty difficulty) {
    loadSheets({kAlertBaseSheet});
    return addButton("close", nameFor("AlertBase/btn_close", difficulty, "png"), point, [this] { closeAction(); });
}

}  // namespace game
