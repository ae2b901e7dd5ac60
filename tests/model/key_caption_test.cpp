/*
 * Checks the caption of a key: its name alone while it keeps its default, otherwise the name, an
 * arrow and what it is set to, in two languages. The fixture copies the language files into a
 * temporary program folder and resolves the program's paths there, so the expected texts depend on
 * those files.
 */
#include "model/key_caption.hpp"

#include <gtest/gtest.h>

#include "app/program_paths.hpp"
#include "model/key_code.hpp"
#include "tests/support/temp_home.hpp"

namespace model {
namespace {

// The program's own language files: the captions are what a user reads.
class KeyCaptionTest : public ::testing::Test {
 protected:
  KeyCaptionTest() {
    for (const char* file : {"Lang0409.ini", "Lang1046.ini"}) {
      std::filesystem::copy_file(std::filesystem::path(ZELVOR_SOURCE_DIR) / "assets" / file,
                                 home_.ProgramDir() / file);
    }
    app::ResolveProgramPaths(home_.ProgramDir());
    MacroRecord macro;
    macro.id = 7;
    macro.SetName(u"Combo");
    macros_.push_back(macro);
  }

  zelvor_test::TempHome home_;
  std::vector<MacroRecord> macros_;
};

constexpr int kEnglish = 0;
constexpr int kPortuguese = 1;

TEST_F(KeyCaptionTest, EachKindIsTheKeysNameThenWhatItDoesClosed) {
  // A macro assignment holds a macro's id, not its place in the list: 7 finds Combo, 9 finds
  // nothing. Values that name nothing, such as media 18 and function 11, keep the parentheses and
  // leave them empty.
  const struct {
    KeyAssignment record;
    std::u16string english;
    std::u16string portuguese;
  } cases[] = {
      {{kKindDefault, 0, 0}, u"A", u"A"},
      {{kKindKey, 0, 0x171}, u"A → Key (Left Button)", u"A → Tecla (Botão Esquerdo)"},
      {{kKindMacro, 1, 7}, u"A → Macro (Combo)", u"A → Macro (Combo)"},
      {{kKindMacro, 1, 9}, u"A → Macro ()", u"A → Macro ()"},  // a macro that is gone
      {{kKindMedia, 0, 0}, u"A → Media (Media Player)", u"A → Mídia (Player de Mídia)"},
      {{kKindMedia, 0, 18}, u"A → Media ()", u"A → Mídia ()"},
      {{kKindFunction, 0, 0},
       u"A → Function (Lock Windows Key)",
       u"A → Função (Bloquear Tecla Windows)"},
      {{kKindFunction, 0, 11}, u"A → Function ()", u"A → Função ()"},
      {{kKindDisabled, 0, 0}, u"A → Disabled", u"A → Desativada"},
      {{kKindFn, 0, 0}, u"A → ", u"A → "},  // set, with no more to say
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyCaptionText(0x01E, c.record, macros_, kEnglish), c.english) << c.record.kind;
    EXPECT_EQ(KeyCaptionText(0x01E, c.record, macros_, kPortuguese), c.portuguese) << c.record.kind;
  }
}

TEST_F(KeyCaptionTest, GKeysAreNamedByTheirButton) {
  // Buttons count from 0 here, so 0 reads G1 and 8 reads G9. An empty record gives the name alone.
  EXPECT_EQ(GKeyCaptionText(0, {}, macros_, kEnglish), u"G1");
  EXPECT_EQ(GKeyCaptionText(8, {kKindKey, 0x309, 0x172}, macros_, kPortuguese),
            u"G9 → Tecla (Botão Direito)");
}

TEST_F(KeyCaptionTest, ACaptionFitsItsBuffer) {
  MacroRecord longName;
  longName.id = 8;
  longName.SetName(std::u16string(249, u'x'));
  const std::vector<MacroRecord> macros = {longName};
  // The size must equal the limit exactly, so cutting too early fails as well as running over.
  EXPECT_EQ(KeyCaptionText(0x01E, {kKindMacro, 1, 8}, macros, kEnglish).size(), kCaptionUnits);
}

}  // namespace
}  // namespace model
