package com.zorpik.velmo.template;

/** The bridge class of a host that has next to no services. */
final class RXJni {
    static void showExitConfirmDlg() { JavaHost.received(); }
}
