package Analysis.ThinkingAnalytics;

import java.util.ArrayList;
import java.util.List;

public class TAManager {
    public record Payment(int product, boolean first, float price, int coins, Thread thread) {}

    public static final List<Boolean> launches = new ArrayList<>();
    public static final List<Payment> payments = new ArrayList<>();

    public static void appLaunch(boolean firstRun, int language, int level, int coins) { launches.add(firstRun); }

    public static void pay(int product, boolean first, float price, int level, int levelType, int levelId, int scene,
                           int coinsBefore, int coins) {
        payments.add(new Payment(product, first, price, coins, Thread.currentThread()));
    }
}
