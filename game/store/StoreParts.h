#pragma once

#include <initializer_list>
#include <string>

#include "game/ui/Labels.h"
#include "game/ui/Sheets.h"

// What the dialogs of the store have in common.

namespace engine {
class Action;
class Armature;
class Label;
class Sprite;
}  // namespace engine

namespace game {

inline constexpr Sheet kPigSheet{"AlertLayer/Pig/PigAlert"};
inline constexpr char kPigTitlePicture[] = "AlertLayer/Pig/PigHelpTitle/title.webp";
inline constexpr char kPigFreePicture[] = "AlertLayer/Pig/FreeText/free.webp";
inline constexpr char kPigHelpWordPicture[] = "AlertLayer/Build/NotEnoughSilverText/text.webp";

/// Of the numbers on cream plates, and of those on the piggy bank's tags.
inline constexpr Color kPlateInk(167, 70, 101);
inline constexpr Color kTagInk(186, 86, 6);

/// Whether the screen is squatter than a phone's.
bool isPadScreen();
/// An empty background, for a dialog that lays itself out over the whole window.
Node* makeWindowSizedNode();
/// A wait, then 0.4 s in which the node swells beyond its size and settles.
Action* popAfter(float wait, float peak = 1.1f);
/// Takes the present language's version of each picture out of the texture cache.
void unloadLocalizedPictures(std::initializer_list<const char*> files);

/// A price in the font that knows every currency. It shrinks to its room. Without that font it is empty, not null.
Label* makePriceLabel(const std::string& price, float room, float scale = 1);
void setPrice(Label* label, const std::string& price, float room, float scale = 1);
/// The picture of a pack, counted from 0, at its size on screen.
Sprite* makePackPicture(int packIndex);
std::string packPictureFile(int packIndex);
/// The plate that tells a piggy bank's level, for a pig that stands at this point. Its sheet must be loaded.
Sprite* makePigLevelBadge(int level, Vec2 pigPlace);

/// The letter that the glyph sets of clocks draw as a colon.
inline constexpr char kColonGlyph = 'm';
/// "01:02:03", with any character between the numbers.
std::string clockText(double seconds, char separator = ':');
/// The caption of a grey button.
TextLook greyLook(const LanguageFitNumber& size, float fitWidth = 0);
/// A picture that turns for ever.
Sprite* makeSpinner(const std::string& frame);
/// A spinner and "Loading", side by side.
Node* makeLoadingRow(const std::string& spinnerFrame, Node* text, float gap);
/// Makes the badge on a video button tell how many are left, if it has a picture for that number.
void showVideosLeft(Armature* reminder, int count);

/// Flies a frame of the counters' sheet between two points of the world, after a wait. It clinks if it is to.
void flyIcon(Node* layer, const std::string& frame, Vec2 from, Vec2 to, float wait, bool clinks = true);
/// Five coins, one after another.
void flyCoins(Node* layer, Vec2 from, Vec2 to);
/// The same, and once they are on their way the counters go on to the real balances.
void collectCoins(Node* layer, Vec2 from, Vec2 to);
Vec2 worldCenterOf(const Node* node);

/// Holds the counters as they were before so many coins and lives were granted.
void holdCountersBefore(int coins, int lives = 0);
void releaseCounters();
/// If the node is the home screen, its piggy bank button shows what the bank holds now.
void refreshPigButtonOf(Node* screen);

}  // namespace game
