// For the journeys only: GNOME Shell keeps its own calls locked, so this extension offers three on
// the shell's bus connection. The shell opens with the overview up, holding the input; leaving it
// hands the focus round the windows. AtDesktop() leaves the overview and says whether the shell is
// at rest on the desktop. Shown(wm_class) says whether a window of the class is on the screen.
// Activate(wm_class) activates the first shown window of the class as a user's click would and
// says whether the window then has the focus. All say false while the shell is still starting:
// what it is asked then is lost.
const { Gio } = imports.gi;
const Main = imports.ui.main;

const Interface = `<node>
  <interface name="org.zelvor.JourneyActivate1">
    <method name="AtDesktop">
      <arg type="b" direction="out" name="resting"/>
    </method>
    <method name="Shown">
      <arg type="s" direction="in" name="wm_class"/>
      <arg type="b" direction="out" name="shown"/>
    </method>
    <method name="Activate">
      <arg type="s" direction="in" name="wm_class"/>
      <arg type="b" direction="out" name="focused"/>
    </method>
  </interface>
</node>`;

function shownWindow(wmClass) {
    if (Main.layoutManager._startingUp) {
        return null;
    }
    const actor = global.get_window_actors().find(
        a => a.visible && a.get_meta_window().get_wm_class() === wmClass);
    return actor ? actor.get_meta_window() : null;
}

class JourneyActivate {
    enable() {
        this._object = Gio.DBusExportedObject.wrapJSObject(Interface, this);
        this._object.export(Gio.DBus.session, '/org/zelvor/JourneyActivate');
    }

    disable() {
        this._object.unexport();
        this._object = null;
    }

    AtDesktop() {
        if (Main.layoutManager._startingUp) {
            return false;
        }
        if (Main.overview.visible) {
            Main.overview.hide();
            return false;
        }
        return Main.modalCount === 0;
    }

    Shown(wmClass) {
        return shownWindow(wmClass) !== null;
    }

    Activate(wmClass) {
        const window = shownWindow(wmClass);
        if (!window) {
            return false;
        }
        Main.activateWindow(window);
        return global.display.focus_window === window;
    }
}

function init() {
    return new JourneyActivate();
}
