#pragma once

#include "game/Prelude.h"
#include "vantrel2d/value/VLCoding.h"

namespace game {

class StoredFields;

/// A record of the save files. It lists its keys once, and that list serves for both writing and reading.
class StoredRecord : public VLCoding {
public:
    void encodeWithCoder(VLCoder* coder) final;
    void initWithCoder(VLCoder* coder) final;

protected:
    virtual void store(StoredFields& fields) = 0;
};

/// A record that knows whether it differs from what its file holds.
class TrackedRecord : public StoredRecord {
public:
    virtual bool isCoderNeed() const { return dirty; }
    /// Called once the file has really been written.
    virtual void markSaved() { dirty = false; }

protected:
    void markDirty() { dirty = true; }

    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        markDirty();
    }

private:
    bool dirty = false;
};

}  // namespace game
