/*
 * Lays out a question with a quit and a continue button: quit hands over to confirmCallback, while
 * continue and the close button dismiss the dialog.
 */
#include "game/dialogs/settings/ExitAlert.h"

namespace game {

bool ExitAlert::init() {
    if (!AlertBase::init()) return false;

    addTitle("ExitGameAlert-quit", px(118), px(isChinese() ? 1154 : 1160));
    addCloseButton(mirrored(px(1425, 1074)));
    addField(px(Size(1300, 560)), centered(px(660)));
    addLabel("ExitAlert-text",
             {.size = pxByLanguage(84, {{Lang::Thai, 100}, {Lang::Indonesian, 78}}),
              .effect = TextEffect::Body,
              .lineSpacing = pxByLanguage(0, {{Lang::Russian, 15}, {Lang::SimpleChinese, 15}}),
              .fitBox = px(Size(1160, 480))},
             centered(px(660)));
    // Shares its text key with the title, so a changed translation alters both.
    addButton("quit", Button::Red, "ExitGameAlert-quit", pxByLanguage(94, {{Lang::Thai, 110}}),
              centered(px(231), px(-337)), [this] { confirmAction(); });
    addButton("continue", Button::Green, "ExitGameAlert-continue",
              pxByLanguage(94, {{Lang::Russian, 85}, {Lang::Thai, 110}}), centered(px(231), px(337)),
              [this] { closeAction(); });
    return true;
}

void ExitAlert::confirmAction() {
    // The menu is switched off before the callback runs, so a second press cannot run it again. An
    // unset callback is skipped.
    alertMenu->setEnabled(false);
    if (confirmCallback) confirmCallback();
}

}  // namespace game
