package Vantrel2D.Localization;

public class VLLocalizedString {
    public static native String jniGetLocalizedString(String key, String table);
}
