// Tells the keyboard program, over the session bus, of each window KWin activates: by its
// application id (a Wayland window's app_id, an X11 window's WM_CLASS class). The program decides
// from its rules whether the keyboard changes profile; when it does not run, the call goes nowhere.
function reportFocus(window) {
    if (!window) {
        return;
    }
    const application = String(window.resourceClass || "");
    if (application === "") {
        return;
    }
    callDBus("org.zelvor.Keyboard", "/org/zelvor/Keyboard", "org.zelvor.Keyboard1", "ReportFocus",
             application, "");
}

workspace.clientActivated.connect(reportFocus);
reportFocus(workspace.activeClient);
