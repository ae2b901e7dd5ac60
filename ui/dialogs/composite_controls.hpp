// The controls of the assignment dialog: every one by its control id, the kind of control it is,
// the key of its rectangle in the dialog's skin file, the pictures it draws from, the page it is
// shown on and the part of the dialog that owns it.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace ui {

class ControlHost;
struct CompositePictures;

namespace composite {
// The frame.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kApply = 1015;
inline constexpr int kSingleKeyTab = 1028;
inline constexpr int kMacroTab = 1029;
inline constexpr int kMediaTab = 1030;
inline constexpr int kFunctionTab = 1031;
inline constexpr int kClear = 1032;
inline constexpr int kDisable = 1034;
inline constexpr int kBackdrop = 1033;
inline constexpr int kTitle = 1131;
inline constexpr int kOnScreenKeyboard = 1132;
inline constexpr int kHeading = 1199;
// The single-key page.
inline constexpr int kCaptureBox = 1127;
inline constexpr int kKeyboardBox = 1185;
inline constexpr int kMouseBox = 1186;
inline constexpr int kMouseList = 1187;
inline constexpr int kKeyboardBoxLabel = 1134;
inline constexpr int kMouseBoxLabel = 1135;
inline constexpr int kSingleKeyLabel = 1201;
// The multimedia and function-key pages.
inline constexpr int kMediaList = 1128;
inline constexpr int kFunctionList = 1129;
inline constexpr int kMediaLabel = 1202;
inline constexpr int kFunctionLabel = 1203;
// The macro page: the editor.
inline constexpr int kMacroList = 1126;
inline constexpr int kAddMacro = 1017;
inline constexpr int kDeleteMacro = 1018;
inline constexpr int kActionList = 1019;
inline constexpr int kDeleteAction = 1021;
inline constexpr int kClearActions = 1022;
inline constexpr int kMoveToTop = 1023;
inline constexpr int kMoveUp = 1024;
inline constexpr int kMoveDown = 1025;
inline constexpr int kMoveToBottom = 1026;
inline constexpr int kLoopCount = 1125;
inline constexpr int kLoopLabel = 1130;
inline constexpr int kMacroNameLabel = 1200;
// The macro page: the recorder.
inline constexpr int kRecord = 1020;
inline constexpr int kRecordDelay = 1027;
inline constexpr int kRecordDelayLabel = 1133;
}  // namespace composite

enum class CompositeKind {
  Button,    // image button
  Picture,   // image button that takes no clicks (the backdrop, the title)
  Label,     // text over the skin
  CheckBox,  // a check box whose caption is a label beside it
  Field,     // edit box
  List,      // drop-down list
  NameList,  // drop-down list with an edit field
  Report,    // report list
};

// The pictures a button draws from (see CompositePictures).
enum class PictureSet { Key, Macro, Macro2, Media, Function };

// The page a control is shown on; Frame controls show on every page.
enum class Page { Frame, SingleKey, Macro, Media, Function };

enum class CompositeOwner { Dialog, SingleKey, Choices, MacroEditor, Recorder };

struct CompositeControl {
  int id;
  CompositeKind kind;
  const char* skinKey;
  Page page;
  CompositeOwner owner;
  PictureSet pictures = PictureSet::Key;
};

// All of them, in the order they are created (the backdrop first, under everything else).
const std::vector<CompositeControl>& CompositeControls();

// Creates the controls the part owns under their ids, placed from the skin file and drawn from the
// pictures. Buttons report their clicks to onClick with their id.
struct CompositeCreation {
  CompositeOwner owner;
  const std::filesystem::path& skinFile;
  const CompositePictures& pictures;
  std::function<void(int)> onClick;
};
void CreateCompositeControls(ControlHost& controls, const CompositeCreation& creation);

// Shows the controls of one page and of the frame, and hides those of the other pages.
void ShowPageControls(ControlHost& controls, Page page);

}  // namespace ui
