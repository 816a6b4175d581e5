package IAP;

import java.util.ArrayList;
import java.util.List;

/** Has no staticSetSystemAlert, so that the game meets a missing method. */
public class IAPManager {
    public static String[] products;
    public static final List<String> alerts = new ArrayList<>();

    public static void staticInit() { throw new IllegalStateException("the game must survive this"); }
    public static void staticUpdateAllPrices(String[] identifiers) { products = identifiers; }
    public static void staticShowAlertPurchaseSuccess(String message) { alerts.add(message); }

    public static native boolean jniIsConsumableProduct(String product);
    public static native void jniUpdateAllPricesSuccess(String[] products, String[] prices);
    public static native void jniPurchaseCompleted(String product, String order, boolean showAlert);
}
