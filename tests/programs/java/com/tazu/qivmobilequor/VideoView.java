package com.tazu.qivmobilequor;

final class VideoView {
    static native void nativeStopVideo();
}
