/*
 * Holds the configuration tables to the rules below and reports breaches through a Findings. Its
 * in() gives a Findings for a narrower place, such as one product of one file, and require() hands
 * its condition back, so that a check can skip what depends on it. checkTables runs one check
 * after another, and a failed rule seldom ends a check, so one run can show many mistakes.
 * Products and the career come from DataConfig, which must be loaded beforehand, whereas scores,
 * boosters and offers are read straight from their source files.
 */
#include "tools/gametool/check/TableChecks.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/io/Files.h"
#include "game/config/CareerCfg.h"
#include "game/config/CfgValue.h"
#include "game/config/ConfigFiles.h"
#include "game/config/DataConfig.h"
#include "game/config/PlayOnItemType.h"
#include "game/platform/IAPProductCfg.h"
#include "vantrel2d/value/VLPlistHelper.h"

namespace gametool {

using namespace game;

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kPlatesPerPack = 6;
constexpr int kCoinOffers = 5;
constexpr int kVideoSteps = 3;

/// The levels whose tutorials hand the boosters out.
const std::map<BoostID, int> kUnlockLevels{{BoostID::RandomSpecials, 18},
                                           {BoostID::SuperCake, 18},
                                           {BoostID::DoubleMissile, 18},
                                           {BoostID::Hammer, 12},
                                           {BoostID::CrossHammer, 24}};

// checkScores splits this at single spaces, and a slash leads into a nested table. The pieces are
// joined without a separator, so each one but the last must end in a space; otherwise its last key
// would fuse with the first key of the next piece.
constexpr std::string_view kScoreKeys =
    "MoveBonus MoveBonusAfter3 Missile RowCol Bomb Same MissileMissle MissileRowCol MissileBomb RowColRowCol "
    "RowColBomb BombBomb SameMissile SameRowCol SameBomb SameSame TargetCandy TargetJelly TargetJam TargetIceStick "
    "TargetCherry TargetChoco TargetNut TargetWool TargetUmbrella TargetLamps TargetToybox TargetShrub TargetBottle "
    "TargetCompass TargetStatue TargetMaltose TargetHABalloon TargetCotton TargetPuzzle TargetBread "
    "ComboTimes/combo_1 ComboTimes/combo_2 ComboTimes/combo_3 ComboTimes/combo_4 ComboTimes/combo_5 "
    "CandyScore/Normal/count_3 CandyScore/Normal/count_4 CandyScore/Normal/count_5 "
    "CandyScore/Target/count_3 CandyScore/Target/count_4 CandyScore/Target/count_5";

CfgValue readTable(const char* file) { return VLPlistHelper::createDictionaryWithPlist(file); }

// Takes enums as well as plain numbers: named("must unlock at", 12) gives "must unlock at 12".
std::string named(const char* noun, auto id) { return format("%s %d", noun, static_cast<int>(id)); }

void checkPack(const IAPProductCfg& pack, const Findings& findings) {
    findings.require(pack.getIsBundle(), "a pack must have IsBundle");
    // 7200 seconds pass as two hours and 0 passes as no unlimited lives, but 5400 is refused.
    findings.require(pack.getUnlimitedLife() % kSecondsPerHour == 0, "unlimited lives must be whole hours");
    // Unlimited lives take one plate however long they last: five props and two hours of lives
    // fill all six plates, and a sixth prop would be one too many.
    const int plates = pack.getPropsCount() + (pack.getUnlimitedLife() > 0 ? 1 : 0);
    findings.require(plates <= kPlatesPerPack, "has more than six plates");
    for (const auto& [booster, count] : pack.getAllProps()) {
        findings.require(kUnlockLevels.contains(booster) && count > 0, named("cannot give booster", booster));
    }
    if (pack.getID() == IAPProductID::Pack1) {
        findings.require(pack.getLife() == 0 && pack.getUnlimitedLife() == 0, "the first pack must have no lives");
    }
}

void checkProduct(const IAPProductCfg& product, const Findings& findings) {
    const std::string& price = product.getDefaultPrice();
    // The first digit must stand at index 2, counted in bytes: "$ 1.99" passes, while "$1.99" has
    // its digit at index 1 and fails.
    const bool wellFormed = price.find_first_of("0123456789") == 2 && product.getDefaultPriceWithDollar() > 0;
    findings.require(wellFormed, "DefaultPrice must have two characters before the number, as in \"$ 1.99\"");
    if (isPackProduct(product.getID())) checkPack(product, findings);
    if (product.getID() == IAPProductID::UnlimitedLives) {
        findings.require(product.getUnlimitedLife() == 2 * kSecondsPerHour, "UnlimitedLife must be 7200");
    }
}

void checkProducts(const Findings& findings) {
    std::map<IAPProductID, const IAPProductCfg*> products;
    std::set<std::string> identifiers{""};
    for (const auto& product : DataConfig::shareInstance()->getAllIAPProductCfgArray()) {
        const Findings own = findings.in(named("product", product->getID()));
        // emplace keeps the first product of an id, so the price comparison below uses that one
        // when an id is listed twice.
        own.require(products.emplace(product->getID(), product).second, "is listed twice");
        own.require(identifiers.insert(product->getProductIdentifier()).second, "needs a ProductID of its own");
        checkProduct(*product, own);
    }
    for (const auto id : {IAPProductID::UnlimitedLives, IAPProductID::Pig}) {
        findings.require(products.contains(id), named("product", id) + " is missing");
    }
    for (const auto& ranks : {kCoinProducts, kPackProducts}) {
        // Starts again for each list, so coins and packs are ranked apart and the first price need
        // only be above 0.
        float cheaper = 0;
        for (const IAPProductID id : ranks) {
            // A missing product leaves the last price standing: with 1.99, a gap and 4.99, the
            // 4.99 is compared with 1.99. The test also keeps products[id] from inserting a null
            // pointer, which the next lines would follow.
            if (!findings.require(products.contains(id), named("product", id) + " is missing")) continue;
            const Findings own = findings.in(named("product", id));
            own.require(products[id]->getCoin() > 0, "gives no coins");
            own.require(products[id]->getPriceInUSD() > cheaper, "must cost more than the one before it");
            cheaper = products[id]->getPriceInUSD();
        }
    }
}

void checkScores(const Findings& findings) {
    const CfgValue table = readTable(configfiles::kScoreSource);
    for (const std::string& path : split(kScoreKeys, ' ')) {
        CfgValue value = table;
        // Descends one key at a time: "ComboTimes/combo_1" reads ComboTimes first and then combo_1
        // inside it.
        for (const std::string& key : split(path, '/')) value = value[key];
        findings.require(value.real() > 0, path + " must be above 0");
    }
}

void checkBoosters(const char* file, const Findings& all) {
    const Findings findings = all.in(file);
    // Belongs to one call, so each booster file has to list all the boosters by itself.
    std::set<BoostID> seen;
    for (const CfgValue booster : readTable(file).entryRecords()) {
        const auto id = booster["id"].number<BoostID>();
        const Findings own = findings.in(named("booster", id));
        // The order matters: an unknown id never gets into seen, and at() below would throw for
        // it. A booster with a wrong price or level still counts as seen, so it is not reported as
        // missing too.
        if (!own.require(kUnlockLevels.contains(id) && seen.insert(id).second, "is unknown or listed twice")) continue;
        own.require(booster["price"].number() > 0, "has no price");
        own.require(booster["unlock"].number() == kUnlockLevels.at(id), named("must unlock at", kUnlockLevels.at(id)));
    }
    for (const auto& [id, level] : kUnlockLevels)
        findings.require(seen.contains(id), named("booster", id) + " is missing");
}

void checkOfferTexts(CfgValue offer, const Findings& findings) {
    for (const auto& [key, value] : offer.entries()) {
        const auto kind = keyNumber<PlayOnItemType>(key);
        // Besides "cost", a key must be the number of a reward. The range relies on Moves and
        // SameColor being the outer values of the rewards in the enum.
        findings.require(key == "cost" || (kind >= PlayOnItemType::Moves && kind <= PlayOnItemType::SameColor),
                         "unknown key " + key);
        // The type counts as well as the value: a 5 stored as a number is refused, a "5" stored as
        // a string passes.
        findings.require(value.isText() && value.number() > 0, key + " must be a string with a number above 0");
    }
}

void checkPlayOn(const Findings& findings) {
    const CfgValue table = readTable(configfiles::kPlayOnSource);
    const auto offers = table["Coin"].items();
    findings.require(offers.size() == kCoinOffers, "there must be five coin offers");
    for (int index = 0; const CfgValue offer : offers) {
        const Findings own = findings.in(named("coin offer", ++index));
        checkOfferTexts(offer, own);
        own.require(offer["cost"].number() > 0, "has no cost");
        own.require(offer[CfgWriter::key(PlayOnItemType::Moves)].number() > 0, "must give moves");
    }
    const auto steps = table["Video"].items();
    findings.require(steps.size() == kVideoSteps, "there must be three video steps");
    for (int index = 0; const CfgValue step : steps) {
        const Findings own = findings.in(named("video step", ++index));
        checkOfferTexts(step, own);
        // With a single entry that is not the cost, what remains must be the one reward.
        own.require(step.entries().size() == 1 && step["cost"].text().empty(), "must have exactly one reward");
        // index was raised above, so 1 is the first step. The later steps may give another reward
        // instead.
        if (index == 1) own.require(step[CfgWriter::key(PlayOnItemType::Moves)].number() > 0, "must give moves");
    }
}

void checkCareer(const Findings& findings) {
    const CareerCfg* career = DataConfig::shareInstance()->getCareerCfg();
    const BuildingCfg* building = career ? findCfg(career->getAllBuildings(), 1) : nullptr;
    // Becomes 1, 2, 3 and so on up to the total. Comparing whole vectors catches a missing,
    // repeated or misplaced room at once.
    std::vector<int> allRooms(kGameTotalRoomNum);
    std::iota(allRooms.begin(), allRooms.end(), 1);
    findings.require(building && building->getAllRooms() == allRooms,
                     format("building 1 must list rooms 1 to %d, in order and as integers", kGameTotalRoomNum));
}

// Built during static initialisation, which hands the check over under the name "tables" without a
// call from elsewhere.
const RegisteredCheck registered("tables", checkTables);

}  // namespace

void checkTables(const Findings& findings) {
    checkProducts(findings.in(configfiles::kProductsSource));
    checkScores(findings.in(configfiles::kScoreSource));
    checkBoosters(configfiles::kBoostersSource, findings);
    // This file may be absent, but if it exists it must meet the same rules as the first one.
    if (files::exists(configfiles::kBoostersBSource)) checkBoosters(configfiles::kBoostersBSource, findings);
    checkPlayOn(findings.in(configfiles::kPlayOnSource));
    checkCareer(findings.in(configfiles::kCareerSource));
    checkBonusTables(findings);
}

}  // namespace gametool
