package com.tazu.qivmobile.jusk;

public final class qivmobile {
    public static native void getuid(String sid);
}
