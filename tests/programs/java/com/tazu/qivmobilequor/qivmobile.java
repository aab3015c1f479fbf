package com.tazu.qivmobilequor;

import com.tazu.qiv.Game;
import java.util.ArrayList;
import java.util.List;

/** A small host that plays through a launch. It lacks "showPause", and its "exitGame" throws, on purpose. */
public final class qivmobile {
    private static final List<String> calls = new ArrayList<>();
    private static boolean loggedIn = false;
    private static long lastTry = 0;

    static native void exitapp();
    static native void leaveplatform();

    public static boolean isLogined() { return loggedIn; }
    public static String getLoginUIN() {
        calls.add("getLoginUIN");
        return "channel-user";
    }
    public static void login() { calls.add("login"); }
    public static void playVideo(String file) { calls.add("playVideo " + file); }
    public static void responseToken(String parameters) { calls.add("responseToken " + parameters); }
    public static void responseUID(String userId) { calls.add("responseUID " + userId); }
    public static void exitGame(String[] texts) {
        calls.add("exitGame " + String.join("|", texts));
        throw new IllegalStateException("the game must go on");
    }

    public static void main(String[] options) throws InterruptedException {
        check(!Game.start(new String[] {"--fast"}), "a wrong option is refused");
        check(Game.start(options), "the game starts");
        try {
            play();
        } finally {
            Game.stop();
        }
    }

    private static void play() throws InterruptedException {
        await("login", () -> {});
        com.tazu.qivmobilezibe.qivmobile.finishinitsdk();
        check(calls.remove("login"), "a channel that has become ready is asked to log in");
        await("login", qivmobile::tapEnter);
        check(!calls.contains("getLoginUIN"), "nothing connects before the channel's login");

        Game.back();
        await("exitGame I'm a titile|Are yor exit game?", () -> {});
        Game.pause();
        Game.resume();

        // The video belongs to character creation, which only the game server's answer leads to.
        loggedIn = true;
        await("playVideo kcvideo.mp4", () -> { if (!triedRecently()) tapEnter(); });
        check(calls.contains("getLoginUIN"), "the account is the channel's");
        VideoView.nativeStopVideo();
        leaveplatform();

        com.tazu.qivmobileVanq.qivmobile.gettoken("code=1");
        await("responseToken token=development", () -> {});
        com.tazu.qivmobile.jusk.qivmobile.getuid("a b&c");
        await("responseUID user-a b&c", () -> {});

        exitapp();
        check(!Game.frame(), "exitapp ends the frames");
    }

    /** Enter does nothing until the server list has come, and starts afresh when it is tapped again too soon. */
    private static boolean triedRecently() {
        if (System.currentTimeMillis() - lastTry < 3000) return true;
        lastTry = System.currentTimeMillis();
        return false;
    }

    private static void tapEnter() {
        Game.touch(Game.TOUCH_BEGAN, 512, 638);
        Game.touch(Game.TOUCH_ENDED, 512, 638);
    }

    /** Makes frames, doing `meanwhile` before each, until the game has made that call. */
    private static void await(String call, Runnable meanwhile) throws InterruptedException {
        final long deadline = System.currentTimeMillis() + 120_000;
        while (!calls.remove(call)) {
            meanwhile.run();
            check(Game.frame() && System.currentTimeMillis() < deadline, "the game calls " + call + ", not " + calls);
            Thread.sleep(5);
        }
    }

    private static void check(boolean holds, String expectation) {
        if (!holds) throw new AssertionError("expected: " + expectation);
    }
}
