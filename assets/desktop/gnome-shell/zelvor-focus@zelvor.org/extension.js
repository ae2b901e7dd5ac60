// Tells the keyboard program, over the session bus, of each window GNOME Shell focuses: by its
// application id (a Wayland window's app_id, an X11 window's WM_CLASS class) and its program
// file's name. The program decides from its rules whether the keyboard changes profile; when it
// does not run, the call goes nowhere.
const { Gio, GLib } = imports.gi;

function executableOf(window) {
    const pid = window.get_pid();
    if (pid <= 0) {
        return '';
    }
    try {
        return GLib.path_get_basename(GLib.file_read_link(`/proc/${pid}/exe`));
    } catch (e) {
        return '';  // a process of another user, or one that has ended
    }
}

function reportFocus(window) {
    if (!window) {
        return;
    }
    const application = window.get_wm_class() || window.get_gtk_application_id() || '';
    if (application === '') {
        return;
    }
    Gio.DBus.session.call('org.zelvor.Keyboard', '/org/zelvor/Keyboard', 'org.zelvor.Keyboard1',
        'ReportFocus', new GLib.Variant('(ss)', [application, executableOf(window)]), null,
        Gio.DBusCallFlags.NO_AUTO_START, -1, null, null);
}

class FocusReports {
    enable() {
        this._focusChanged = global.display.connect('notify::focus-window',
            () => reportFocus(global.display.focus_window));
        reportFocus(global.display.focus_window);
    }

    disable() {
        global.display.disconnect(this._focusChanged);
        this._focusChanged = null;
    }
}

function init() {
    return new FocusReports();
}
