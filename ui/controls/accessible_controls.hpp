// How the skinned controls present themselves to assistive technologies (a screen reader over
// AT-SPI): each with a role, a name, the state of a switch or a choice, the value of a slider,
// and the action that clicks it. Qt knows none of that for controls it does not draw itself.
//
// A control's name is its accessible name when one is set; otherwise an image button says its
// caption, or else its tooltip (a key: its name and what it does now).
#pragma once

#include <QWidget>

namespace ui {

enum class AccessibleRole {
  Button,   // pressing it does something
  Toggle,   // a switch: on or off
  Choice,   // one of a group, of which one is chosen
  Label,    // shows a state and takes no clicks (the lock and bank lights)
  Picture,  // decoration
};

// Makes the program's controls known to Qt's accessibility; each control class calls it.
void InstallAccessibleControls();

// The role an image button or a picture control is presented with; Button when never set, for a
// picture Picture until it takes clicks. A label or a picture takes no keyboard focus.
void SetAccessibleRole(QWidget& control, AccessibleRole role);
AccessibleRole AccessibleRoleOf(const QWidget& control, AccessibleRole otherwise);

// Tells assistive technologies that the control's checked state, or its name, changed; Qt drops
// it when none listens. User-interface thread.
void AnnounceCheckedChange(QWidget& control);
void AnnounceNameChange(QWidget& control);

// Whether a picture switch or choice is on: the picture shown says so, the control does not know.
void SetAccessibleOn(QWidget& control, bool on);
bool AccessibleOn(const QWidget& control);

}  // namespace ui
