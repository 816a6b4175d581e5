# What a publisher sets for their own build. Every value here is a placeholder; override one with -DNAME=value.
# The code reads them from "engine/core/BuildSettings.h", under the name given second.

set(build_settings "")
macro(setting name constant default description)
    set(${name} "${default}" CACHE STRING "${description}")
    string(APPEND build_settings "/// ${description}\ninline constexpr char ${constant}[] = R\"(${${name}})\";\n")
endmacro()

setting(ROZ_APP_VERSION kAppVersion "${PROJECT_VERSION}" "The version that the desktop host reports.")
setting(ROZ_DATA_KEY kDataKey "ROZevododu" "Enciphers configuration and saves; changing it orphans old saves.")
setting(ROZ_TEXTURE_KEY kTextureKey "524f5a65766f646f6475546578747572" "Enciphers .pvr.z pictures: 32 hexadecimal digits.")
setting(ROZ_CONTACT_ADDRESS kContactAddress "support@rozevododu.invalid" "Where the contact button writes to.")
setting(ROZ_TERMS_URL kTermsUrl "https://rozevododu.invalid/en/terms" "The terms of service.")
setting(ROZ_PRIVACY_URL kPrivacyUrl "https://rozevododu.invalid/en/privacy" "The privacy policy.")
setting(ROZ_STORE_URL kStoreUrl "https://rozevododu.invalid/store" "The game's store page, as the desktop host opens it.")
setting(ROZ_TIME_URL_1 kTimeUrl1 "http://time.rozevododu.invalid" "The first time service.")
setting(ROZ_TIME_URL_2 kTimeUrl2 "http://127.0.0.1:9990" "The second time service.")
setting(ROZ_TIME_URL_3 kTimeUrl3 "http://time2.rozevododu.invalid:9990" "The third time service.")
setting(ROZ_TIME_URL_4 kTimeUrl4 "https://time.rozevododu.invalid" "The fourth time service.")

# The accounts with which the Java side registers the app at outside services.
setting(ROZ_APP_ID kAppID "invalid.rozevododu.game" "The game's own application id.")
setting(ROZ_UMENG_KEY kUmengKey "000000000000000000000000" "The second analytics service's key: 24 hexadecimal digits.")
setting(ROZ_TA_APP_ID kTAAppID "00000000000000000000000000000000" "The event analytics' app id: 32 hexadecimal digits.")
setting(ROZ_TA_SERVER_URL kTAServerUrl "https://analytics.rozevododu.invalid" "The event analytics' server.")
setting(ROZ_ADMOB_APP_ID kAdmobAppID "ca-app-pub-0000000000000000~0000000000" "The AdMob application id.")
setting(ROZ_ADMOB_INTERSTITIAL_ID kAdmobInterstitialID "ca-app-pub-0000000000000000/0000000001" "The interstitial ad unit.")
setting(ROZ_ADMOB_VIDEO_ID kAdmobVideoID "ca-app-pub-0000000000000000/0000000002" "The rewarded video ad unit.")
setting(ROZ_ADMOB_VIDEO_ID_HIGH kAdmobVideoIDHigh "" "A video ad unit with a higher floor price, if any.")
setting(ROZ_ADMOB_VIDEO_ID_EXTRA kAdmobVideoIDExtra "ca-app-pub-0000000000000000/0000000003" "A further video ad unit.")
setting(ROZ_ADMOB_BANNER_ID kAdmobBannerID "" "The banner ad unit, if any.")
setting(ROZ_IRONSOURCE_APP_KEY kAdIronSourceAppKey "000000000" "The IronSource app key: 9 digits.")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/engine/core/BuildSettings.h @ONLY CONTENT
"// Generated from settings.cmake.
#pragma once

namespace settings {

@build_settings@
}  // namespace settings
")
