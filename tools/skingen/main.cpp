// The skin generator: writes the program folder's skin (layout files, pictures, the template
// lighting file), the help folder and the icons from one layout description. Every skin picture
// is drawn twice: at its size and, named "name@2x", at twice its size for high-density screens.
//
//   zelvor_skingen --out DIR [--contact-sheet FILE.png] [--preview DIR]
//
// Runs without a display; the same sources always give the same files.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QStringList>
#include <cstdio>

#include "app/program_paths.hpp"
#include "tools/skingen/dialog_pictures.hpp"
#include "tools/skingen/icons.hpp"
#include "tools/skingen/ini_writer.hpp"
#include "tools/skingen/main_pictures.hpp"
#include "tools/skingen/paint_kit.hpp"
#include "tools/skingen/panel_pictures.hpp"
#include "tools/skingen/preview.hpp"
#include "tools/skingen/user_lighting_template.hpp"

namespace skingen {
namespace {

constexpr int kJpegQuality = 95;
constexpr int kTrayIconSize = 64;
constexpr int kApplicationIconSize = 256;
const char kLink[] = "https://www.example.com/";

// Only out is required; an empty contactSheet or preview means that output is skipped.
struct Options {
  QString out;
  QString contactSheet;
  QString preview;
};

// Writes everything below one root folder and remembers whether anything failed. A failure is
// reported and the run goes on, so one run lists every file that could not be written; Run checks
// ok() once, after the last write.
class Output {
 public:
  explicit Output(QString root) : root_(std::move(root)) {}

  bool ok() const { return ok_; }
  const std::vector<NamedPicture>& pictures() const { return pictures_; }

  // Writes the picture under its name for its density; the sheet and the previews show the
  // pictures of density 1.
  void Picture(const QString& folder, const QString& name, const QImage& image) {
    const int density = qRound(image.devicePixelRatio());
    const QString path = Path(folder, DensityFileName(name, density));
    // No format is set, so the writer picks it from the file name's suffix.
    QImageWriter writer(path);
    if (name.endsWith(QLatin1String(".jpg"))) writer.setQuality(kJpegQuality);
    if (!writer.write(image)) Fail(path, writer.errorString());
    // Stored under the plain name, which is the key the previews look pictures up by.
    if (density == 1) pictures_.push_back({name, image});
  }

  void Bytes(const QString& folder, const QString& name, const QByteArray& bytes) {
    const QString path = Path(folder, name);
    QFile file(path);
    // A short write counts as a failure. The flush pushes buffered bytes out while the result can
    // still be checked; otherwise an error such as a full disk could go unnoticed when the file
    // closes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
      Fail(path, file.errorString());
    }
  }

  // On failure this returns an empty array, and the caller still writes its file, but empty. The
  // failure is recorded, so the run ends with an error.
  QByteArray Resource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      Fail(path, file.errorString());
      return {};
    }
    return file.readAll();
  }

 private:
  // Creates the folder on each call, which does nothing when it already exists. If it cannot be
  // created, the path is still returned and the write that follows reports its own failure too.
  // Root "dist" with "Skins" and "Main.ini" gives "dist/Skins/Main.ini".
  QString Path(const QString& folder, const QString& name) {
    if (!QDir().mkpath(root_ + QLatin1Char('/') + folder))
      Fail(root_ + QLatin1Char('/') + folder, QStringLiteral("cannot create"));
    return root_ + QLatin1Char('/') + folder + QLatin1Char('/') + name;
  }
  // Nothing sets ok_ back to true, so a later success cannot hide an earlier failure.
  void Fail(const QString& path, const QString& why) {
    std::fprintf(stderr, "skingen: %s: %s\n", qPrintable(path), qPrintable(why));
    ok_ = false;
  }

  QString root_;
  bool ok_ = true;
  std::vector<NamedPicture> pictures_;
};

// Layout text is in layout pixels and has no density, so it is written once, outside the density
// loop. The picture names given here must match those WriteMainPictures writes.
void WriteMainWindow(Output& out, const WindowLayout& main) {
  out.Bytes(QStringLiteral("Skins"), QStringLiteral("Main.ini"),
            LayoutFileText(main, QStringLiteral("main_normal.jpg"), QStringLiteral("main_mask.bmp"),
                           QLatin1String(kLink)));
}

void WriteMainPictures(Output& out, const WindowLayout& main, int density) {
  const QString skins = QStringLiteral("Skins");
  const struct {
    const char* name;
    MainPicture which;
  } pictures[] = {
      {"main_normal.jpg", MainPicture::kNormal},  {"main_over.jpg", MainPicture::kOver},
      {"main_down.jpg", MainPicture::kDown},      {"main_disable.jpg", MainPicture::kDisable},
      {"main_color0.jpg", MainPicture::kColour0}, {"main_color1.jpg", MainPicture::kColour1}};
  for (const auto& p : pictures) {
    out.Picture(skins, QLatin1String(p.name), DrawMainPicture(main, p.which, density));
  }
  out.Picture(skins, QStringLiteral("Arrow.jpg"), DrawArrowPicture(main, density));
  // A mask needs exact black and white, which JPEG compression would blur, hence BMP. The corner
  // radius is 12 here and 10 for the dialogs.
  out.Picture(skins, QStringLiteral("main_mask.bmp"), DrawWindowMask(main.size, 12, density));
  for (const NamedPicture& p : PanelPictures(main, density)) out.Picture(skins, p.name, p.image);
}

void WriteDialogs(Output& out, const WindowLayout& composite, const WindowLayout& profile,
                  const WindowLayout& rules) {
  const QString skins = QStringLiteral("Skins");
  // The composite window names the key page as its background; that file comes from the "key"
  // prefix and "_normal.jpg" suffix in WriteDialogPictures. The dialogs pass an empty link, as
  // only the main window has one.
  out.Bytes(skins, QStringLiteral("Composite.ini"),
            LayoutFileText(composite, QStringLiteral("key_normal.jpg"),
                           QStringLiteral("Composite_mask.bmp"), {}));
  out.Bytes(skins, QStringLiteral("Profile.ini"),
            LayoutFileText(profile, QStringLiteral("Profile_normal.jpg"),
                           QStringLiteral("Profile_mask.bmp"), {}));
  out.Bytes(skins, QStringLiteral("Rules.ini"),
            LayoutFileText(rules, QStringLiteral("Rules_normal.jpg"),
                           QStringLiteral("Rules_mask.bmp"), {}));
}

void WriteDialogPictures(Output& out, const WindowLayout& composite, const WindowLayout& profile,
                         const WindowLayout& rules, int density) {
  const QString skins = QStringLiteral("Skins");
  const struct {
    const char* prefix;
    PageSet set;
    // Whether this set gets a "_disable" picture of its own.
    bool ownDisabled;
  } sets[] = {{"key", PageSet::kKey, false},
              {"macro", PageSet::kMacro, true},
              {"macro2", PageSet::kMacro2, true},
              {"media", PageSet::kMedia, false},
              {"function", PageSet::kFunction, false}};
  const struct {
    const char* suffix;
    DialogState state;
  } states[] = {{"_normal.jpg", DialogState::kNormal},
                {"_over.jpg", DialogState::kOver},
                {"_down.jpg", DialogState::kDown},
                {"_disable.jpg", DialogState::kDisable}};
  // Five sets in four states, less the three disabled pictures skipped below, make 17 pictures per
  // density.
  for (const auto& set : sets) {
    for (const auto& state : states) {
      if (state.state == DialogState::kDisable && !set.ownDisabled) continue;
      out.Picture(skins, QLatin1String(set.prefix) + QLatin1String(state.suffix),
                  DrawCompositePicture(composite, set.set, state.state, density));
    }
  }
  out.Picture(skins, QStringLiteral("Composite_mask.bmp"),
              DrawWindowMask(composite.size, 10, density));
  out.Picture(skins, QStringLiteral("Profile_normal.jpg"),
              DrawProfilePicture(profile, DialogState::kNormal, density));
  out.Picture(skins, QStringLiteral("Profile_over.jpg"),
              DrawProfilePicture(profile, DialogState::kOver, density));
  out.Picture(skins, QStringLiteral("Profile_down.jpg"),
              DrawProfilePicture(profile, DialogState::kDown, density));
  out.Picture(skins, QStringLiteral("Profile_mask.bmp"), DrawWindowMask(profile.size, 10, density));
  // Like the profile window, the rules window gets no disabled picture.
  const struct {
    const char* name;
    DialogState state;
  } rulesPictures[] = {{"Rules_normal.jpg", DialogState::kNormal},
                       {"Rules_over.jpg", DialogState::kOver},
                       {"Rules_down.jpg", DialogState::kDown}};
  for (const auto& picture : rulesPictures) {
    out.Picture(skins, QLatin1String(picture.name),
                DrawRulesPicture(rules, picture.state, density));
  }
  out.Picture(skins, QStringLiteral("Rules_mask.bmp"), DrawWindowMask(rules.size, 10, density));
}

// Runs once, outside the density loop, so the icons get no second density.
void WriteIconsAndHelp(Output& out) {
  const QString icons = QStringLiteral("icons");
  for (TrayIcon icon : {TrayIcon::kNoKeyboard, TrayIcon::kKeyboardPresent, TrayIcon::kSpecial}) {
    // The enumerator's number is the file name: 128.png, 141.png and 142.png. Renumbering TrayIcon
    // renames the files.
    out.Picture(icons, QStringLiteral("%1.png").arg(static_cast<int>(icon)),
                DrawTrayIcon(icon, kTrayIconSize));
  }
  out.Picture(icons, QStringLiteral("zelvor.png"), DrawApplicationIcon(kApplicationIconSize));
  const QString help = QStringLiteral("Help");
  // Paths starting with ":/" are Qt resources built into the executable, so the generator needs no
  // source folder at run time.
  out.Bytes(help, QLatin1String(app::kHelpPage), out.Resource(QStringLiteral(":/help/index.html")));
  out.Bytes(help, QLatin1String(app::kUpgradePackage),
            out.Resource(QStringLiteral(":/help/upgrade_package.txt")));
}

// Called only when every write succeeded, because the previews are composed from the pictures kept
// in out.
bool WriteLooks(const Options& options, const Output& out, const WindowLayout& main,
                const WindowLayout& composite, const WindowLayout& profile) {
  bool ok = true;
  if (!options.contactSheet.isEmpty()) {
    // The save stands left of && so that it runs even after an earlier failure; the lines below
    // follow the same order. The folder for the sheet is not created here and must already exist.
    ok = ContactSheet(out.pictures()).save(options.contactSheet) && ok;
  }
  if (!options.preview.isEmpty()) {
    ok = QDir().mkpath(options.preview) && ok;
    PictureMap byName;
    // Should two pictures share a name, the later one wins. The lookup below needs
    // "main_normal.jpg", which WriteMainPictures has added at density 1.
    for (const NamedPicture& p : out.pictures()) byName[p.name] = p.image;
    ok = MainWindowRects(main, byName.at(QStringLiteral("main_normal.jpg")))
             .save(options.preview + QStringLiteral("/main_rects.png")) &&
         ok;
    for (const NamedPicture& scene : Scenes(main, composite, profile, byName)) {
      ok = scene.image.save(options.preview + QLatin1Char('/') + scene.name) && ok;
    }
  }
  if (!ok) std::fprintf(stderr, "skingen: could not write the contact sheet or the previews\n");
  return ok;
}

bool ParseOptions(const QStringList& args, Options& options) {
  // Starts at 1 to skip the program name. Each option takes the next argument as its value,
  // whatever it looks like, and a repeated option keeps the last value.
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    // An option at the very end has no value and falls through to the usage error: in "--out dist
    // --preview", the last word is at index 3 of 4 arguments, so 4 < 4 is false.
    const bool hasValue = i + 1 < args.size();
    if (a == QLatin1String("--out") && hasValue) {
      options.out = args[++i];
    } else if (a == QLatin1String("--contact-sheet") && hasValue) {
      options.contactSheet = args[++i];
    } else if (a == QLatin1String("--preview") && hasValue) {
      options.preview = args[++i];
    } else {
      return false;
    }
  }
  return !options.out.isEmpty();
}

// Returns the exit code: 2 for bad arguments, 1 for missing fonts or a failed write, 0 when
// everything was written.
int Run(const QStringList& args) {
  Options options;
  if (!ParseOptions(args, options)) {
    std::fprintf(stderr,
                 "usage: zelvor_skingen --out DIR [--contact-sheet FILE.png] "
                 "[--preview DIR]\n");
    return 2;
  }
  // Must come before any drawing, since all text in the pictures uses these fonts.
  if (!LoadFonts()) {
    std::fprintf(stderr, "skingen: the DejaVu fonts are missing (package fonts-dejavu-core)\n");
    return 1;
  }
  // The layouts are built once and shared by the INI files and the pictures of both densities, so
  // control positions agree between them.
  const WindowLayout main = MainWindowLayout();
  const WindowLayout composite = CompositeLayout();
  const WindowLayout profile = ProfileLayout();
  const WindowLayout rules = RulesLayout();
  Output out(options.out);
  WriteMainWindow(out, main);
  WriteDialogs(out, composite, profile, rules);
  // Every picture twice: for ordinary screens and, as "name@2x", for high-density ones.
  for (const int density : kDensities) {
    WriteMainPictures(out, main, density);
    WriteDialogPictures(out, composite, profile, rules, density);
  }
  out.Bytes(QStringLiteral("Skins"), QStringLiteral("UserDengColor_3.userd"),
            UserLightingTemplate());
  WriteIconsAndHelp(out);
  // Stops before the contact sheet and previews, which would otherwise be made from an incomplete
  // set.
  if (!out.ok()) return 1;
  return WriteLooks(options, out, main, composite, profile) ? 0 : 1;
}

}  // namespace
}  // namespace skingen

namespace {

// Off screen, Qt notes that it has no runtime folder; the generator needs none.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // Drops only messages with this prefix; all others still reach stderr.
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) return;
  std::fprintf(stderr, "%s%s\n", type >= QtCriticalMsg ? "skingen: " : "", qPrintable(message));
}

}  // namespace

// The order matters: the platform is chosen and the message handler installed before the
// application object exists, because its constructor loads the platform plugin and may already
// print messages. Fonts and painting in Run need that object alive.
int main(int argc, char** argv) {
  // Pictures are drawn off screen; no display is needed or used.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietMessages);
  QGuiApplication app(argc, argv);
  return skingen::Run(QCoreApplication::arguments());
}
