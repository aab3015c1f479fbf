package com.tazu.qivmobileVanq;

public final class qivmobile {
    public static native void gettoken(String token);
}
