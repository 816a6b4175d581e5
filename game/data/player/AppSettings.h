#pragma once

#include "game/data/player/StoredRecord.h"
#include "vantrel2d/service/VLLanguageType.h"

namespace game {

/// The switches of the settings dialog.
class AppSettings : public TrackedRecord {
public:
    bool getIsBackgroundSoundOn() const { return isBackgroundSoundOn; }
    void setIsBackgroundSoundOn(bool on) { change(isBackgroundSoundOn, on); }
    bool getIsEffectSoundOn() const { return isEffectSoundOn; }
    void setIsEffectSoundOn(bool on) { change(isEffectSoundOn, on); }
    bool getIsNotificationOn() const { return isNotificationOn; }
    void setIsNotificationOn(bool on) { change(isNotificationOn, on); }
    /// The language that the player chose; the value 0 while the system's language holds.
    VLLanguageType getLanguageSetting() const { return languageSetting; }
    void setLanguageSetting(VLLanguageType language) { change(languageSetting, language); }

private:
    void store(StoredFields& fields) override;

    bool isBackgroundSoundOn = true;
    bool isEffectSoundOn = true;
    bool isNotificationOn = true;
    VLLanguageType languageSetting{};
};

}  // namespace game
