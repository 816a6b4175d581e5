#pragma once

#include <map>
#include <string>
#include <type_traits>

#include "game/Prelude.h"
#include "game/config/RewardType.h"
#include "vantrel2d/value/VLArray.h"
#include "vantrel2d/value/VLCoder.h"
#include "vantrel2d/value/VLCoding.h"
#include "vantrel2d/value/VLDictionary.h"
#include "vantrel2d/value/VLString.h"

namespace game {

/// Carries a record's fields to or from a coder, whichever way it was made for. The `written` conditions matter only
/// when writing; when reading, an absent key or one of the wrong kind leaves its field as it is.
class StoredFields {
public:
    enum class Mode { Write, Read };

    StoredFields(VLCoder* coder, Mode mode) : coder(coder), mode(mode) {}

    bool isReading() const { return mode == Mode::Read; }
    VLCoder* getCoder() const { return coder; }

    /// A number, a flag, an enumeration, a text, or a record that may be null.
    template <class T>
    void value(const char* key, T& field, bool written = true) {
        if (isReading()) {
            coder->decode(key, field);
        } else if (written) {
            coder->encode(key, field);
        }
    }

    /// Written unless it is 0 or false.
    template <class T>
    void whenSet(const char* key, T& field) {
        value(key, field, field != T{});
    }

    template <class T>
    void whenPositive(const char* key, T& field) {
        value(key, field, field > 0);
    }

    /// A time that is written without its fraction.
    void wholeSeconds(const char* key, double& time, bool written);
    /// A record that is always there, and is read in place.
    void record(const char* key, VLCoding& nested, bool written = true);
    /// Rewards by day or by slot; written unless there are none.
    void rewardTables(const char* key, std::map<int, RewardTable>& tables);

    /// Records by id. `makeRecord(id)` supplies one that is read and not yet in the map.
    template <class ID, class Record, class Factory>
    void records(const char* key, std::map<ID, RefPtr<Record>>& byID, bool written, Factory makeRecord) {
        if (isReading()) {
            for (const auto& [name, nested] : VLDictionary::entriesOf<VLCoder>(coder->decodeDictionaryForKey(key))) {
                const ID id = idFromName<ID>(name);
                RefPtr<Record>& entry = byID[id];
                if (!entry) entry = makeRecord(id);
                entry->initWithCoder(nested);
            }
        } else if (written) {
            VLDictionary dictionary;
            for (const auto& [id, entry] : byID) dictionary.set(entry.get(), nameOf(id));
            coder->encodeDictionaryForKey(&dictionary, key);
        }
    }

private:
    template <class ID>
    static ID idFromName(const std::string& name) {
        if constexpr (std::is_same_v<ID, std::string>) {
            return name;
        } else {
            return static_cast<ID>(VLString::intValue(name));
        }
    }

    template <class ID>
    static std::string nameOf(const ID& id) {
        if constexpr (std::is_same_v<ID, std::string>) {
            return id;
        } else {
            return std::to_string(static_cast<int>(id));
        }
    }

    VLCoder* coder;
    Mode mode;
};

}  // namespace game
