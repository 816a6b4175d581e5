import static Analysis.ThinkingAnalytics.TAManager.launches;
import static Analysis.ThinkingAnalytics.TAManager.payments;

import Engine.Native;
import Global.GlobalConfig;
import IAP.IAPManager;
import Vantrel2D.Localization.VLLocalizedString;
import Vantrel2D.Utility.VLAppHelper;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.List;

/** Runs the real library in a real Java machine. The classes for ads and remote configuration are missing on purpose. */
public class LibraryTest {
    static final String CANDY = "a\u0416\u4E2D\uD83C\uDF6C";

    static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError(what);
    }

    static void start(String assets, Path saves) {
        Native.start(assets, saves.toString(), 720, 1280);
        for (int i = 0; i < 10; ++i) Native.frame(1.0 / 60);
    }

    static void buyFromAnotherThread(String order) throws InterruptedException {
        int before = payments.size();
        Thread billing = new Thread(() -> {
            IAPManager.jniUpdateAllPricesSuccess(IAPManager.products, new String[] {CANDY, null});
            IAPManager.jniPurchaseCompleted(IAPManager.products[0], order, true);
        });
        billing.start();
        billing.join();
        check(payments.size() == before, "nothing is granted on the billing thread");
        Native.frame(0.05);
    }

    static void checkAnswers(Path saves) throws IOException {
        check(GlobalConfig.jniGameTarget() == 2, "the game target");
        check(GlobalConfig.jniTAAppID().matches("[0-9a-f]{32}"), "an identifier");
        check(GlobalConfig.jniAdmobBannerID().isEmpty(), "an empty identifier");
        check(IAPManager.jniIsConsumableProduct(null), "an unknown product is consumable");

        Path table = saves.resolve("Texts.plist");
        Files.writeString(table, "<plist><dict><key>" + CANDY + "</key><string>" + CANDY + "!</string></dict></plist>");
        check(VLLocalizedString.jniGetLocalizedString(CANDY, table.toString()).equals(CANDY + "!"),
              "text outside the basic plane crosses both ways");
    }

    static void checkPurchase(String assets, Path saves) throws InterruptedException {
        buyFromAnotherThread("order-" + CANDY);
        check(payments.size() == 1 && IAPManager.alerts.equals(List.of("")), "the purchase is granted");
        var payment = payments.get(0);
        check(payment.product() == 100 && payment.first() && payment.price() > 0 && payment.coins() > 0, "its report");
        check(payment.thread() == Thread.currentThread(), "it is granted on the game's thread");

        Native.stop();
        start(assets, saves);
        check(launches.equals(List.of(true, false)), "the second start finds the saves");
        buyFromAnotherThread("order-" + CANDY);
        check(payments.size() == 1, "an order is granted once, also after a kill");
    }

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        Path saves = Files.createTempDirectory("rozevododu");
        try {
            start(arguments[1], saves);
            checkAnswers(saves);
            checkPurchase(arguments[1], saves);
            VLAppHelper.jniExitGame();
            check(!Native.frame(0.05), "the Java side can end the game");
            Native.stop();
        } finally {
            try (var paths = Files.walk(saves)) {
                paths.sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());
            }
        }
    }
}
