package Engine;

public class Native {
    public static native void start(String assetFolder, String saveFolder, int width, int height);
    public static native boolean frame(double seconds);
    public static native void touch(int phase, float x, float y);
    public static native void pressBack();
    public static native void setInBackground(boolean background);
    public static native void stop();
}
