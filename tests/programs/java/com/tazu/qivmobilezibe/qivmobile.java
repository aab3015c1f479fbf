package com.tazu.qivmobilezibe;

public final class qivmobile {
    public static native void finishinitsdk();
}
