/*
 * Drives both directions of saving from one field list: a record's two coder methods differ only
 * in the mode they give to `StoredFields` before calling `store`. With a null coder `store` is
 * skipped, so the record keeps its values. The helpers below then encode or decode by that mode.
 */
#include "game/data/player/StoredFields.h"

#include "game/data/player/StoredRecord.h"

namespace game {

void StoredRecord::encodeWithCoder(VLCoder* coder) {
    StoredFields fields(coder, StoredFields::Mode::Write);
    if (coder) store(fields);
}

void StoredRecord::initWithCoder(VLCoder* coder) {
    StoredFields fields(coder, StoredFields::Mode::Read);
    if (coder) store(fields);
}

void StoredFields::wholeSeconds(const char* key, double& time, bool written) {
    if (isReading()) {
        coder->decode(key, time);
    } else if (written) {
        // The cast cuts towards zero, so 1000.9 is stored as 1000; 64 bits leave room for seconds
        // beyond 2038.
        coder->encode(key, static_cast<std::int64_t>(time));
    }
}

void StoredFields::record(const char* key, VLCoding& nested, bool written) {
    if (isReading()) {
        if (VLCoder* nestedCoder = coder->decodeObjectForKey(key)) nested.initWithCoder(nestedCoder);
    } else if (written) {
        coder->encodeObjectForKey(&nested, key);
    }
}

void StoredFields::rewardTables(const char* key, std::map<int, RewardTable>& tables) {
    if (isReading()) {
        for (const auto& [number, rewards] :
             VLDictionary::entriesOf<VLDictionary>(coder->decodeDictionaryForKey(key))) {
            // Entries are merged into the map: a slot or type that the file lacks keeps what it
            // had, and one that it holds is overwritten.
            RewardTable& table = tables[idFromName<int>(number)];
            for (const auto& [type, count] : rewards->entriesOf<VLNumber>()) {
                table[idFromName<RewardType>(type)] = count->intValue();
            }
        }
    } else if (!tables.empty()) {
        VLDictionary dictionary;
        for (const auto& [number, table] : tables) {
            auto* rewards = make<VLDictionary>();
            for (const auto& [type, count] : table) rewards->setValue(nameOf(type), count);
            dictionary.set(rewards, nameOf(number));
        }
        coder->encodeDictionaryForKey(&dictionary, key);
    }
}

}  // namespace game
