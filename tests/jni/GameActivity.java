package org.pebblekin;

import java.util.ArrayList;
import java.util.List;

/** A stand-in for the platform activity, which checks the JNI backend against a real JVM. */
public final class GameActivity {
    private static final int KOREAN = 0;
    private static final int ENGLISH = 1;

    private static Object current;

    private final List<String> calls = new ArrayList<>();
    private boolean broken;

    // What the game calls.

    public static Object getJavaActivity() { return current; }

    public void jni_InterstitialAd_Show() { record("interstitial"); }

    public void Jni_Unity_Ads_Show() { record("video"); }

    public void shareScreenShot(String path) { record("share " + path); }

    public void openURL(String url) { record("open " + url); }

    public int jni_getLanguage() {
        record("language");
        return KOREAN;
    }

    public void vibrate(float seconds) { record("vibrate " + seconds); }

    // What libpebblekin.so exports.

    private static native void cppVideoEnd();

    private static native void cppVideoNone();

    private static native void cppVideoSkip();

    // What Probe.cpp exports.

    private static native void startEngine();

    private static native void stopEngine();

    /** Makes each of the game's calls once and returns the language that it was told. */
    private static native int callEverything();

    /** Calls a method that this class lacks, and returns whether that seemed to work. */
    private static native boolean callMissingMethod();

    /** The texts posted since the last time, each followed by a space. */
    private static native String takeMessages();

    private void record(String call) {
        if (broken)
            throw new IllegalStateException(call);
        calls.add(call);
    }

    private static void expect(String what, Object expected, Object actual) {
        if (!expected.equals(actual))
            throw new AssertionError(what + ": expected <" + expected + "> but got <" + actual + ">");
    }

    private static void expectUnreachable(String why) {
        expect("language with " + why, ENGLISH, callEverything());
        expect("video with " + why, "adsnone ", takeMessages());
    }

    public static void main(String[] arguments) {
        System.loadLibrary("pebblekin");
        cppVideoEnd(); // An outcome may arrive while no game runs.
        System.loadLibrary("pebblekin_jni_probe");
        startEngine();

        GameActivity activity = new GameActivity();
        current = activity;
        expect("language", KOREAN, callEverything());
        expect("calls",
               List.of("interstitial", "video", "share /shots/콩돌이🥚.png", "open https://example.org/", "vibrate 0.5",
                       "language"),
               activity.calls);
        expect("messages before an outcome", "", takeMessages());

        cppVideoEnd();
        cppVideoNone();
        cppVideoSkip();
        expect("outcomes", "adsok adsnone adsskip ", takeMessages());

        expect("a missing method", false, callMissingMethod());
        activity.broken = true;
        expectUnreachable("an activity that throws");
        current = "something else";
        expectUnreachable("an object of another class");
        current = null;
        expectUnreachable("no activity");

        stopEngine();
        cppVideoSkip();
    }
}
