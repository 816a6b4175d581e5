package Global;

public class GlobalConfig {
    public static native int jniGameTarget();
    public static native String jniTAAppID();
    public static native String jniAdmobBannerID();
}
