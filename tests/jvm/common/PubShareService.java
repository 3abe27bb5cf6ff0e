package com.zorpik.velmo.template;

/** The host's answers to the library. */
final class PubShareService {
    native void pictureDidSave(int ok);
    native void changeTotalMoney(int amount);
}
