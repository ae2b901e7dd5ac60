/*
 * Converts configurations to their JSON text form and back, and checks that nothing is lost on the
 * way and that faulty documents are refused with an exact message. The identifier tests come first
 * because the text names keys, records and media functions through those tables. The conversion
 * tests then compare the written text, the model read back from it, or both, and the random test
 * adds the binary profile file as a third form. Lighting travels beside the model: it is passed to
 * the writer as an option and returned as a separate part of the reading.
 */
#include "model/configuration_text.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "model/key_identifiers.hpp"
#include "model/key_positions.hpp"
#include "model/key_table.hpp"
#include "model/media_table.hpp"
#include "model/profile_file.hpp"
#include "model/user_mode_colours.hpp"
#include "random_configuration.hpp"

namespace model {
namespace {

// A failed reading is reported with its message but does not stop the test. The new model returned
// in that case keeps callers from dereferencing an empty optional.
Model Read(std::string_view text) {
  TextFormReading reading = ReadConfigurationText(text);
  EXPECT_TRUE(reading.model) << reading.error.Line();
  return reading.model ? *reading.model : NewModel();
}

// Both arguments are pasted in as raw JSON, so a test can also pass repeated or unknown members.
// Profiles 2 and 3 are left out of the document.
std::string Document(std::string_view profile1, std::string_view macros = "[]") {
  return "{\"format\": \"zelvor-configuration\", \"version\": 1, \"profiles\": {\"1\": " +
         std::string(profile1) + "}, \"macros\": " + std::string(macros) + "}";
}

MacroRecord Greeting() {
  MacroRecord macro;
  macro.SetName(u"Greeting");
  macro.id = 1;
  macro.loopCount = 2;
  macro.actionCount = 2;
  // The fields are delay, key code and kind: this one is written as a press of H with delay 120.
  // actionCount has to agree with the number of entries filled in.
  macro.actions[0] = {120, 0x023, kActionPress};
  macro.actions[1] = {0, 0x023, kActionRelease};
  return macro;
}

TEST(KeyIdentifiers, EveryKeyAndRecordHasOneNameThatLeadsBackToIt) {
  std::set<std::string_view> names;
  for (const NamedKey& key : kKeyIdentifiers) {
    EXPECT_TRUE(names.insert(key.name).second) << key.name;
    EXPECT_FALSE(KeyRowOf(key.code).DefaultName.empty()) << key.name;
    EXPECT_EQ(KeyOfIdentifier(key.name), key.code);
  }
  // The loop above goes from names to table rows; this one goes the other way, so a row that has a
  // default name but no identifier is found too.
  for (int row = 0; row < kKeyTableRows; ++row) {
    if (KeyTable[row].DefaultName.empty()) continue;
    EXPECT_TRUE(names.contains(KeyIdentifier(RowToKeyCode(row)))) << row;
  }
  // As assignment values these words have meanings of their own, so a key of the same name would
  // be ambiguous.
  for (std::string_view word : {"default", "disabled", "Fn"}) EXPECT_FALSE(names.contains(word));
  for (int r = 0; r < kKeyMatrixRecords; ++r) EXPECT_EQ(RecordOfIdentifier(RecordIdentifier(r)), r);
  // G records start at 256, nine to a bank: 256 + 9 = 265 is the first of bank 2, and 256 + 18 =
  // 274 is the first record after both banks, which is named by its number.
  EXPECT_EQ(RecordIdentifier(256), "G1");
  EXPECT_EQ(RecordIdentifier(265), "bank2.G1");
  EXPECT_EQ(RecordIdentifier(274), "record274");
  EXPECT_EQ(RecordOfIdentifier("record58"), std::nullopt);  // CapsLock's record has its name
  // A code without a name is written in hexadecimal, which must fit 16 bits.
  EXPECT_EQ(KeyOfIdentifier("0x1A5"), 0x1A5);
  EXPECT_EQ(KeyOfIdentifier("0x10000"), std::nullopt);
  for (uint32_t i = 0; i < kMediaCount; ++i) EXPECT_EQ(MediaOfIdentifier(*MediaIdentifier(i)), i);
}

// The schema in the repository names the same keys, media, functions and user mode LEDs as the
// program.
TEST(KeyIdentifiers, TheSchemaListsTheSameNames) {
  std::ifstream in(std::string(ZELVOR_SOURCE_DIR) + "/docs/configuration.schema.json");
  const nlohmann::json schema = nlohmann::json::parse(in);
  const auto& defs = schema["$defs"];
  std::vector<std::string> keys;
  for (const NamedKey& key : kKeyIdentifiers) keys.emplace_back(key.name);
  // Comparing vectors makes the order count as well: a name added to the program's table has to go
  // to the same place in the schema's list.
  EXPECT_EQ(defs["keyName"]["anyOf"][0]["enum"].get<std::vector<std::string>>(), keys);
  std::vector<std::string> media, functions;
  for (uint32_t i = 0; i < kMediaCount; ++i) media.emplace_back(*MediaIdentifier(i));
  for (std::string_view f : kFunctionIdentifiers) functions.emplace_back(f);
  const auto& forms = defs["assignment"]["oneOf"];
  // The forms are found by position: the media form must stay at index 4 of oneOf and the function
  // form at index 5.
  EXPECT_EQ(forms[4]["properties"]["media"]["enum"].get<std::vector<std::string>>(), media);
  EXPECT_EQ(forms[5]["properties"]["function"]["enum"].get<std::vector<std::string>>(), functions);
  std::vector<std::string> leds;
  for (int led : UserModeLeds()) leds.push_back(std::to_string(led));
  // The LED numbers are strings here, so they are sorted by value; as text, "10" would come before
  // "9".
  std::ranges::sort(leds, {}, [](const std::string& n) { return std::stoi(n); });
  EXPECT_EQ(defs["userMode"]["properties"]["leds"]["propertyNames"]["enum"]
                .get<std::vector<std::string>>(),
            leds);
}

TEST(ConfigurationText, AssignmentsReadAsThePeopleWhoEditThemWriteThem) {
  Model m = NewModel();
  m.image.tables[1] = m.image.tables[2] = ClearedKeyMatrix();  // as read from a keyboard
  m.macros.push_back(Greeting());
  auto& p1 = m.image.tables[0];
  p1[KeyCodeToRow(0x03A)] = {kKindKey, 0, 0x01D};   // CapsLock: LeftCtrl
  p1[KeyCodeToRow(0x15B)] = {kKindDisabled, 0, 0};  // LeftWin
  p1[KeyCodeToRow(0x03F)] = {kKindMedia, 0, 6};     // F5: VolumeUp
  // An assignment on a G record carries its G code in the second field. The third is the macro's
  // id, which the text replaces with the macro's name, Greeting.
  p1[256] = {kKindMacro, GCodeOfSlot(1), 1};        // G1
  p1[265] = {kKindFunction, GCodeOfSlot(10), 10};   // bank2.G1
  p1[KeyCodeToRow(0x01E)] = {kKindText, 0, 0};
  // The assignment only says that the key types a text. The text itself is kept in m.texts under a
  // slot made from the profile index and the row.
  m.texts.Set(TextSlotOf(0, KeyCodeToRow(0x01E)), u"hi \"you\"");
  p1[KeyCodeToRow(0x030)] = {kKindKey, 0, 0x1A5, 7, 0};  // an unknown code, and a mark
  m.image.tables[2][KeyCodeToRow(0x001)] = {kKindFn, 0, 0};
  const std::string text = WriteConfigurationText(m);
  // Keys still at their default are left out, and the rest do not follow the order in which they
  // were set above: A comes first although CapsLock was assigned first.
  EXPECT_EQ(text,
            "{\n"
            "  \"format\": \"zelvor-configuration\",\n"
            "  \"version\": 1,\n"
            "  \"profiles\": {\n"
            "    \"1\": {\n"
            "      \"A\": {\"text\": \"hi \\\"you\\\"\"},\n"
            "      \"B\": {\"key\": \"0x1A5\", \"mark\": 7},\n"
            "      \"CapsLock\": \"LeftCtrl\",\n"
            "      \"F5\": {\"media\": \"VolumeUp\"},\n"
            "      \"LeftWin\": \"disabled\",\n"
            "      \"G1\": {\"macro\": \"Greeting\"},\n"
            "      \"bank2.G1\": {\"function\": \"SwitchGKeyBank\"}\n"
            "    },\n"
            "    \"2\": {},\n"
            "    \"3\": {\n"
            "      \"Esc\": \"Fn\"\n"
            "    }\n"
            "  },\n"
            "  \"macros\": [\n"
            "    {\n"
            "      \"name\": \"Greeting\",\n"
            "      \"id\": 1,\n"
            "      \"plays\": 2,\n"
            "      \"actions\": [\n"
            "        {\"press\": \"H\", \"delay\": 120},\n"
            "        {\"release\": \"H\", \"delay\": 0}\n"
            "      ]\n"
            "    }\n"
            "  ]\n"
            "}\n");
  // The comparison below covers the image's header too, so the expected model needs its header
  // brought up to date before it.
  WriteHeader(m.image, 1, m.texts.Total(), 0);
  EXPECT_EQ(Read(text), m);
  // A new model's profiles 2 and 3 hold no G codes, which the text keeps too.
  const std::string fresh = WriteConfigurationText(NewModel());
  // A G record without its G code differs from the default one, so it has to be spelled out as
  // kind and aux to read back the same.
  EXPECT_NE(fresh.find("\"bank2.G9\": {\"kind\": 0, \"aux\": 0}"), std::string::npos);
  EXPECT_EQ(Read(fresh), NewModel());
}

TEST(ConfigurationText, AllKeysListsTheDefaultOnesTooAndReadsBackTheSame) {
  Model m = Read(Document("{\"CapsLock\": \"LeftCtrl\"}"));
  const std::string all = WriteConfigurationText(m, {.allKeys = true});
  EXPECT_NE(all.find("\"Esc\": \"default\""), std::string::npos);
  EXPECT_NE(all.find("\"bank2.G9\": \"default\""), std::string::npos);
  // Records without a name that are at their default stay out, even when all keys are asked for.
  EXPECT_EQ(all.find("record"), std::string::npos);
  // Reading the long form must give default keys again, not explicit assignments, so the short
  // form written from it is unchanged.
  EXPECT_EQ(WriteConfigurationText(Read(all)), WriteConfigurationText(m));
}

TEST(ConfigurationText, HandWrittenDocumentsLeaveOutWhatTheyDoNotChange) {
  const Model m = Read(Document("{\"G1\": {\"macro\": \"Hi\"}, \"F5\": \"default\"}",
                                "[{\"name\": \"Hi\", \"actions\": [{\"press\": \"A\"}]}]"));
  ASSERT_EQ(m.macros.size(), 1u);
  EXPECT_EQ(m.macros[0].id, 1);         // the first free id
  EXPECT_EQ(m.macros[0].loopCount, 1);  // plays once
  EXPECT_EQ(m.macros[0].actions[0], (MacroAction{0, 0x01E, kActionPress}));
  // The reader supplies the G code by itself, and the last field is the id it just gave to the
  // macro Hi.
  EXPECT_EQ(m.image.tables[0][256], (KeyAssignment{kKindMacro, GCodeOfSlot(1), 1}));
  EXPECT_EQ(m.image.tables[0][KeyCodeToRow(0x03F)], KeyAssignment{});
  // A profile missing from the document becomes a cleared matrix, not the one a new model has for
  // it.
  EXPECT_EQ(m.image.tables[1], ClearedKeyMatrix());
}

TEST(ConfigurationText, TheLightingSectionReadsBackAsWritten) {
  ConfigurationLighting lighting;
  // Colours hold red in the lowest byte: 0x0080FF is written as FF8000. The array index is one
  // less than the profile number in the text.
  lighting[0] = LightingText{4, 3, 1, 255, 0x0080FFu, false, 2, 1, std::nullopt};
  lighting[2].emplace();
  lighting[2]->brightness = 0;
  // The rate is stored as an index into 1000, 500, 250 and 125, so 3 is written as 125. Members
  // that are not set are not written, which leaves just these two for profile 3.
  lighting[2]->reportRate = 3;
  const std::string text = WriteConfigurationText(NewModel(), {.lighting = &lighting});
  EXPECT_NE(text.find("  \"lighting\": {\n    \"1\": {\n      \"mode\": 4,\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("      \"colour\": \"FF8000\",\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    \"3\": {\n      \"brightness\": 0,\n      \"reportRate\": 125\n    }"),
            std::string::npos)
      << text;
  const TextFormReading reading = ReadConfigurationText(text);
  ASSERT_TRUE(reading.lighting) << reading.error.Line();
  EXPECT_EQ(*reading.lighting, lighting);
  // A document without a lighting section gives no lighting at all, which is different from a
  // section with empty profiles.
  EXPECT_FALSE(ReadConfigurationText(WriteConfigurationText(NewModel())).lighting);
}

TEST(ConfigurationText, UserModesReadBackAsWritten) {
  const int led = UserModeLeds().front();
  const int fn = kFnLed;
  ConfigurationLighting lighting;
  lighting[1].emplace();
  UserModesText modes;
  // Counted from zero here and from one in the text, so 7 is written as 8, and modes[9] further
  // down appears as "10".
  modes.current = 7;
  UserModeText& first = modes.modes[0];
  first.name = "Gaming \"red\"";
  first.tool = 1;
  first.baseColour = 0x00FF00u;
  first.paintColour = 0x0000FFu;
  // With red in the lowest byte, 0x123456 is written as 563412. The flag beside the colour adds
  // the word "base" when it is true, as for the Fn LED below.
  first.leds[led] = {0x123456u, false};
  first.leds[fn] = {0x00FF00u, true};
  // A mode that is present but has nothing set must survive as "10": {} and not vanish from the
  // text.
  modes.modes[9] = {};
  lighting[1]->userModes = modes;
  lighting[2].emplace();
  // User modes that are present but empty have to read back as present, too.
  lighting[2]->userModes.emplace();
  const std::string text = WriteConfigurationText(NewModel(), {.lighting = &lighting});
  EXPECT_NE(text.find("      \"userModes\": {\n        \"current\": 8,\n        \"1\": {\n"
                      "          \"name\": \"Gaming \\\"red\\\"\",\n          \"tool\": 1,\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("          \"leds\": {\n            \"" + std::to_string(led) +
                      "\": \"563412\",\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\"" + std::to_string(fn) + "\": \"00FF00 base\"\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("        \"10\": {}\n"), std::string::npos) << text;
  const TextFormReading reading = ReadConfigurationText(text);
  ASSERT_TRUE(reading.lighting) << reading.error.Line();
  EXPECT_EQ(*reading.lighting, lighting);
}

// Profile file, text, profile file: the same bytes, for configurations of every kind; and the
// text of what was read is the text that was read.
TEST(ConfigurationText, RandomConfigurationsComeBackExactly) {
  // The fixed seed gives the same 300 configurations on each run, so a failing index can be
  // reproduced.
  testing::RandomConfiguration random(27);
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    Model original = random.Next();
    const auto bytes = EncodeProfileFile(original);
    ASSERT_TRUE(bytes);
    Model loaded;
    // The text is written from the decoded model rather than from the original, so the comparison
    // starts from exactly what the profile file holds.
    ASSERT_EQ(DecodeProfileFile(*bytes, loaded), ProfileFileProblem::None);
    const std::string text = WriteConfigurationText(loaded);
    TextFormReading reading = ReadConfigurationText(text);
    ASSERT_TRUE(reading.model) << reading.error.Line() << "\n" << text;
    EXPECT_EQ(WriteConfigurationText(*reading.model), text);
    const auto again = EncodeProfileFile(*reading.model);
    ASSERT_TRUE(again);
    // An assertion rather than an expectation: the first difference ends the test instead of
    // printing up to 300 long texts.
    ASSERT_EQ(*again, *bytes) << text;
  }
}

// A document whose first profile's lighting has the user modes given.
std::string UserModes(const std::string& modes) {
  return "{\"format\": \"zelvor-configuration\", \"version\": 1, \"lighting\": {\"1\": "
         "{\"userModes\": " + modes + "}}}";
}

TEST(ConfigurationText, BadDocumentsAreRefusedWithWhereAndWhat) {
  const struct {
    std::string text;
    std::string line;
  } cases[] = {
      {"{\"format\": \"zelvor-configuration\",\n \"version\": 1,,}",
       "line 2, column 15: syntax error while parsing object key - unexpected ','; expected "
       "string literal"},
      {"",
       "line 1, column 1: syntax error while parsing value - unexpected end of input; "
       "expected '[', '{', or a literal"},
      {"[]", "the document: is an array; an object is wanted"},
      {"{\"format\": \"zelvor-configuration\",\n \"version\": 266178E4634}",
       "line 2, column 13: is a number too large to read"},
      {"{\"version\": 1}", "format: is missing: this is not a configuration text"},
      {"{\"format\": \"other\", \"version\": 1}",
       "format: \"other\" is not \"zelvor-configuration\""},
      {"{\"format\": \"zelvor-configuration\", \"version\": 2}",
       "version: 2 is not a version this program reads (1)"},
      {Document("{\"CapsLok\": \"LeftCtrl\"}"), "profiles.1: unknown key name \"CapsLok\""},
      {Document("{\"CapsLock\": \"LeftCtl\"}"),
       "profiles.1.CapsLock: unknown key name \"LeftCtl\""},
      {Document("{\"G1\": {\"macro\": \"Nope\"}}"),
       "profiles.1.G1.macro: the macro \"Nope\" does not exist"},
      {Document("{\"F5\": {\"media\": \"Loud\"}}"),
       "profiles.1.F5.media: unknown media function \"Loud\""},
      {Document("{\"F5\": 5}"),
       "profiles.1.F5: is a whole number; a key name, \"default\", \"disabled\", \"Fn\" or an "
       "object is wanted"},
      {Document("{\"F5\": {\"key\": \"A\", \"media\": \"Mute\"}}"),
       "profiles.1.F5: needs exactly one of \"key\", \"macro\", \"media\", \"function\", "
       "\"program\", \"text\" and \"kind\""},
      {Document("{\"F5\": {\"kind\": 2, \"mark\": -1}}"),
       "profiles.1.F5.mark: -1 is out of range (0 to 4294967295)"},
      {Document("{\"F5\": \"A\", \"F5\": \"B\"}"),
       "\"F5\": is given twice in one object; give each once"},
      {Document("{}", "[{\"name\": \"M\", \"plays\": 256}]"),
       "macros[0].plays: 256 is out of range (1 to 255)"},
      {Document("{}", "[{\"name\": \"M\", \"actions\": [{\"press\": \"A\", \"delay\": 1.5}]}]"),
       "macros[0].actions[0].delay: is a number with a fraction; a whole number is wanted"},
      {Document("{}", "[{\"name\": \"M\", \"actions\": [{\"press\": \"A\", \"release\": \"A\"}]}]"),
       "macros[0].actions[0]: needs one of \"press\" and \"release\""},
      {Document("{}", "[{\"name\": \"M\", \"id\": 3}, {\"name\": \"N\", \"id\": 3}]"),
       "macros[1].id: 3 is another macro's id too"},
      {Document("{}", "[{\"name\": \"M\", \"colour\": 3}]"),
       "macros[0].colour: is not a member this format knows"},
      {"{\"format\": \"zelvor-configuration\", \"version\": 1, \"lighting\": {\"1\": "
       "{\"colour\": \"FF80\"}}}",
       "lighting.1.colour: \"FF80\" is not RRGGBB in hexadecimal"},
      {"{\"format\": \"zelvor-configuration\", \"version\": 1, \"lighting\": {\"3\": "
       "{\"reportRate\": 300}}}",
       "lighting.3.reportRate: 300 is not 1000, 500, 250 or 125"},
      {"{\"format\": \"zelvor-configuration\", \"version\": 1, \"lighting\": {\"3\": "
       "{\"brightness\": 6}}}",
       "lighting.3.brightness: 6 is out of range (0 to 5)"},
      {UserModes("{\"1\": {\"leds\": {\"" + std::to_string(UserModeLeds().front()) +
                 "\": \"FF00G0\"}}}"),
       "lighting.1.userModes.1.leds." + std::to_string(UserModeLeds().front()) +
           ": \"FF00G0\" is not RRGGBB in hexadecimal"},
      {UserModes("{\"1\": {\"leds\": {\"" + std::to_string(UserModeLeds().front()) +
                 "\": \"FF0000 bass\"}}}"),
       "lighting.1.userModes.1.leds." + std::to_string(UserModeLeds().front()) +
           ": \"FF0000 bass\" is not RRGGBB or \"RRGGBB base\""},
      {UserModes("{\"1\": {\"leds\": {\"126\": \"FF0000\"}}}"),
       "lighting.1.userModes.1.leds.126: LED 126 is out of range (0 to 125)"},
      {UserModes("{\"11\": {}}"),
       "lighting.1.userModes.11: user mode 11 is out of range (1 to 10)"},
      {UserModes("{\"current\": 0}"),
       "lighting.1.userModes.current: 0 is out of range (1 to 10)"},
      {UserModes("{\"2\": {\"tool\": 2}}"),
       "lighting.1.userModes.2.tool: 2 is out of range (0 to 1)"},
      {Document("{}", "[{\"name\": \"" + std::string(250, 'x') + "\"}]"),
       "macros[0].name: is 250 characters long; at most 249 fit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TextFormReading reading = ReadConfigurationText(c.text);
    // An error anywhere means no model, not a partly filled one.
    EXPECT_FALSE(reading.model);
    EXPECT_EQ(reading.error.Line(), c.line);
  }
  std::string macros = "[";
  // Counting up to and including kMaxMacros makes one macro too many. They all share the name "m"
  // and give no id, yet the expected message is about their number.
  for (int i = 0; i <= kMaxMacros; ++i) macros += std::string(i ? "," : "") + "{\"name\": \"m\"}";
  EXPECT_EQ(ReadConfigurationText(Document("{}", macros + "]")).error.Line(),
            "macros: holds 101 macros; at most 100 fit the keyboard");
  std::string actions = "[";
  // The same step past the limit for one macro's actions: 0 to 2000 inclusive makes 2001.
  for (int i = 0; i <= kMaxMacroActions; ++i)
    actions += std::string(i ? "," : "") + "{\"press\": \"A\"}";
  EXPECT_EQ(
      ReadConfigurationText(Document("{}", "[{\"name\": \"m\", \"actions\": " + actions + "]}]"))
          .error.Line(),
      "macros[0].actions: holds 2001 actions; at most 2000 fit a macro");
}

}  // namespace
}  // namespace model
