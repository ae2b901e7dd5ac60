// For the journeys only: GNOME Shell keeps its own calls locked, so this extension offers one on
// the shell's bus connection, Activate(wm_class), which activates the first window of the class
// as a user's click would and says whether there was one.
const { Gio } = imports.gi;

const Interface = `<node>
  <interface name="org.zelvor.JourneyActivate1">
    <method name="Activate">
      <arg type="s" direction="in" name="wm_class"/>
      <arg type="b" direction="out" name="found"/>
    </method>
  </interface>
</node>`;

class JourneyActivate {
    enable() {
        this._object = Gio.DBusExportedObject.wrapJSObject(Interface, this);
        this._object.export(Gio.DBus.session, '/org/zelvor/JourneyActivate');
    }

    disable() {
        this._object.unexport();
        this._object = null;
    }

    Activate(wmClass) {
        for (const actor of global.get_window_actors()) {
            const window = actor.get_meta_window();
            if (window.get_wm_class() === wmClass) {
                window.activate(global.get_current_time());
                return true;
            }
        }
        return false;
    }
}

function init() {
    return new JourneyActivate();
}
