/*
 * Builds one of two pages about terms and privacy, chosen by the flag given to init. The closable
 * page shows a text, two page buttons and, where the ad service requires it, a link to the ads
 * choice. The other asks for consent: it sets a sentence with two links inside it and leaves
 * through its accept button, which stores the consent first. The sentence is assembled from
 * numbered text pieces, with sentenceIn giving the rows for a language and placeRow positioning
 * them.
 */
#include "game/dialogs/settings/GDPRAlert.h"

#include <optional>
#include <vector>

#include "engine/core/BuildSettings.h"
#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/DataManager.h"
#include "game/dialogs/settings/PersonalizedAdsAlert.h"
#include "game/dialogs/settings/TextLink.h"
#include "game/platform/AdManager.h"
#include "vantrel2d/service/VLAppHelper.h"

namespace game {
namespace {

using AdsType = PersonalizedAdsAlert::PersonalizedAdsType;

constexpr Size kFieldSize{1300, 560};
constexpr Color kSentenceColor{169, 70, 101};

/// The kind of ads page that the first press of the link chose; it holds for the rest of the run.
struct ChosenAdsPage {
    // Empty until the first press, which lets personalizedAdsAction tell a first press from a
    // later one.
    std::optional<AdsType> type;
};

/// How a language sets the consent sentence. Its pieces are the texts "GDPRAlert-content" + number, of which two are
/// links. Lengths are layout units.
struct Sentence {
    struct Row {
        float y;
        /// In the order of reading.
        std::vector<int> pieces;
        /// Of the first piece's middle, for a row that is not centred.
        std::optional<float> firstX{};
    };

    float fontSize = 0;
    float gap = 0;
    std::vector<Row> rows{};
    // The numbers of the two pieces that become links. A language whose word order differs
    // overrides them, as Japanese does with 1 and 3.
    int terms = 2;
    int privacy = 4;
};

// Only the outer rows can be moved; the middle one stays at 690. Piece 5 is read before 2 and 3,
// so the numbers do not give the reading order.
Sentence threeRows(float fontSize, float top = 790, float bottom = 590) {
    return {fontSize, 20, {{top, {1}}, {690, {5, 2, 3}}, {bottom, {4}}}};
}

Sentence sentenceIn(Lang language) {
    switch (language) {
        case Lang::English: return {74, 17, {{751, {1}}, {623, {2, 3, 4}}}};
        case Lang::SimpleChinese:
        case Lang::TraditionalChinese: return {77, 6, {{751, {1, 2}}, {623, {3, 4}}}};
        case Lang::Japanese: return {77, 17, {{751, {1, 2, 3}}, {623, {4}}}, 1, 3};
        case Lang::Arabic: return {75, 17, {{751, {1, 2}, 1020}, {623, {3, 4}}}};
        case Lang::Russian:
        case Lang::Spanish: return threeRows(68);
        case Lang::French: return threeRows(66);
        case Lang::German:
        case Lang::Italian:
        case Lang::Indonesian: return threeRows(63);
        case Lang::Portuguese: return threeRows(58);
        case Lang::Thai: return threeRows(110, 810, 560);
        // Without rows, addConsentSentence adds neither words nor links, so a newly supported
        // language needs a case of its own.
        default: return {};
    }
}

/// Lines centre-anchored nodes up in the direction of reading.
void placeRow(const std::vector<Node*>& nodes, const Sentence::Row& row, float gap, float middle) {
    // Starting at minus one gap leaves no gap after the last node: widths 100 and 200 with a gap
    // of 20 make 320.
    float width = -gap;
    for (const Node* node : nodes) width += node->getWidth() + gap;

    const float sign = readingSign();
    // x is the edge where reading starts. With a width of 320 around a middle of 700 it is 540
    // from left to right, which puts nodes of 100 and 200 at 590 and 760; from right to left it is
    // 860 and x decreases. With firstX, half the first node is taken off to get from its middle to
    // that edge, so such a row must not be empty.
    float x = row.firstX ? px(*row.firstX) - sign * nodes.front()->getWidth() / 2 : middle - sign * width / 2;
    for (Node* node : nodes) {
        node->setPosition(x + sign * node->getWidth() / 2, px(row.y));
        x += sign * (node->getWidth() + gap);
    }
}

TextLook pageButtonLook() {
    return {
        .size = pxByLanguage(
            80,
            {{Lang::Russian, 70}, {Lang::French, 70}, {Lang::German, 70}, {Lang::Spanish, 70}, {Lang::Indonesian, 70}}),
        .effect = TextEffect::GreenButton,
        .lineSpacing = pxByLanguage(0, {{Lang::Russian, -8},
                                        {Lang::German, -8},
                                        {Lang::French, -8},
                                        {Lang::Thai, -8},
                                        {Lang::Indonesian, -8},
                                        {Lang::Spanish, -16},
                                        {Lang::Portuguese, -16},
                                        {Lang::Italian, -24},
                                        {Lang::Japanese, -28}})};
}

}  // namespace

bool GDPRAlert::init(bool closable) {
    // With false, neither a tap outside nor the back key closes the dialog, and the consent page
    // has no close button either, so accept is the way out.
    closeOnTapOutside = closeOnBackKey = closable;
    loadSheets({kAlertBaseSheet});
    if (!AlertBase::init()) return false;

    addTitle(closable ? "GDPRAlert-about" : "GDPRAlert-title", px(114),
             px(isChinese() ? 1152 : byDirection(1160, 1145)));
    if (closable)
        addAboutPage();
    else
        addConsentPage();
    return true;
}

void GDPRAlert::addAboutPage() {
    // Asked once, so that the whole page agrees on it: the text moves up by 19 units and the
    // buttons by 38 to make room for the link at the bottom.
    const bool offersAdsChoice = AdManager::isUMPConsentOptionsRequired();
    addCloseButton(mirrored(px(1425, 1074)));

    const Vec2 middle = centered(px(offersAdsChoice ? 679 : 660));
    addField(px(kFieldSize), middle);
    addLabel("GDPRAlert-aboutcontent",
             {.size = pxByLanguage(74, {{Lang::Portuguese, 70},
                                        {Lang::Russian, 55},
                                        {Lang::Italian, 70},
                                        {Lang::Thai, 80},
                                        {Lang::Indonesian, 64}}),
              .effect = TextEffect::Body,
              .lineSpacing = pxByLanguage(0, {{Lang::Russian, 15}, {Lang::SimpleChinese, 15}}),
              .fitBox = px(Size(1180, 490))},
             middle);

    const Vec2 between = centered(px(offersAdsChoice ? 269 : 231));
    addPageButton("terms", "GDPRAlert-button1", between - px(337, 0), [this] { termsAction(); });
    addPageButton("privacy", "GDPRAlert-button2", between + px(337, 0), [this] { privacyAction(); });

    if (!offersAdsChoice) return;
    const float size = px(isChinese() || currentLanguage() == Lang::Japanese ? 58 : 60);
    Node* link = linkLabel("PersonalizedADAlert-Personalized", size, Color(167, 70, 101));
    alertMenu->addChildAt(makeButton("ads", link, [this] { personalizedAdsAction(); }), centered(px(134)));
}

void GDPRAlert::addPageButton(const std::string& name, const std::string& key, Vec2 point, MenuCallback action) {
    Node* face = addButton(name, frameOf(Button::Green), point, std::move(action))->getNormalImage();
    // From left to right this is 0 and one caption sits at 15. From right to left the text comes
    // as two captions, the first at 55 and the second, under the key with "_2", at -25, so both
    // texts must exist there.
    const float secondLine = px(byDirection(0, 40));
    addCaption(face, key, pageButtonLook(), px(15) + secondLine);
    if (isRightToLeft()) addCaption(face, key + "_2", pageButtonLook(), px(15) - secondLine);
}

void GDPRAlert::addConsentPage() {
    addSprite("AlertBase/close_mask.png", mirrored(px(1409, 1054)))->setFlippedX(isRightToLeft());
    addField(px(kFieldSize), centered(px(660)));
    addConsentSentence();

    Node* face =
        makeButtonFace(Button::Green, "GDPRAlert-accept", pxByLanguage(94, {{Lang::Russian, 88}, {Lang::Thai, 110}}));
    alertMenu->addChildAt(makeButton(
                              "accept", face, [this] { confirmAction(); }, true),
                          centered(px(231)));
}

void GDPRAlert::addConsentSentence() {
    const Sentence sentence = sentenceIn(currentLanguage());
    // Plain words go into the container, but links go into the menu so that they can be pressed.
    // placeRow gives both kinds positions in the same coordinates, so menu and container have to
    // share their origin.
    const auto addPiece = [&](int piece) -> Node* {
        const std::string key = format("GDPRAlert-content%d", piece);
        if (piece != sentence.terms && piece != sentence.privacy) {
            auto* words = LabelExt::createWithLocalizationTTF(uiText(key), px(sentence.fontSize));
            words->setTextColor(kSentenceColor);
            return containerNode->addChild(words);
        }
        const bool isTerms = piece == sentence.terms;
        // The handler captures isTerms by value because it runs long after this method and its
        // locals are gone.
        auto* link = make<MenuItemLabel>(linkLabel(key, px(sentence.fontSize), kSentenceColor),
                                         withClick([this, isTerms] { isTerms ? termsAction() : privacyAction(); }));
        link->setName(isTerms ? "terms" : "privacy");
        return alertMenu->addChild(link);
    };

    for (const Sentence::Row& row : sentence.rows) {
        std::vector<Node*> nodes;
        // Pieces are created in reading order, since placeRow lines the nodes up in the order of
        // the vector.
        for (const int piece : row.pieces) nodes.push_back(addPiece(piece));
        placeRow(nodes, row, px(sentence.gap), containerNode->getWidth() / 2);
    }
}

void GDPRAlert::termsAction() { VLAppHelper::openInAppUrl(settings::kTermsUrl); }

void GDPRAlert::privacyAction() { VLAppHelper::openInAppUrl(settings::kPrivacyUrl); }

void GDPRAlert::personalizedAdsAction() {
    // A reference into the shared object, so the assignment below is remembered by later dialogs
    // too. Once set, the page stays the same even if the consent state changes in the meantime.
    std::optional<AdsType>& type = singleton<ChosenAdsPage>().type;
    if (!type) type = AdManager::isUMPConsentObtainedAndRejected() ? AdsType::Invitation : AdsType::Information;
    pushAlert(make<PersonalizedAdsAlert>(*type), Animation::Pop, Animation::Pop);
}

void GDPRAlert::confirmAction() {
    AppInfo* info = DataManager::sharedAppInfo();
    info->setIsGDPR(true);
    info->setGDPRTime(currentTime());
    // The flag and the time are both set before this call, so they are saved together, and the
    // dialog leaves only afterwards.
    DataManager::saveAppData();
    leave();
}

}  // namespace game
