package Vantrel2D.Utility;

public class VLAppHelper {
    public static String getAppVersion() { return "1.46.0"; }

    public static native void jniExitGame();
}
