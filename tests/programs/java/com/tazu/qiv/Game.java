package com.tazu.qiv;

/** How a Java host runs the game; see docs/java-host.md. */
public final class Game {
    public static final int TOUCH_BEGAN = 0, TOUCH_MOVED = 1, TOUCH_ENDED = 2, TOUCH_CANCELLED = 3;

    static {
        System.loadLibrary("qivgame");
    }

    public static native boolean start(String[] options);
    public static native boolean frame();
    public static native void touch(int phase, float x, float y);
    public static native void accelerate(float x, float y, float z);
    public static native void back();
    public static native void pause();
    public static native void resume();
    public static native void stop();
}
