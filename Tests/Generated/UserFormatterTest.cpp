/*
 * Checks the JSON form of a User in both directions: records against expected text, then bodies
 * against the record or the error kind they give. Write and Read wrap the formatter, so that a
 * case is one call from record to text or back. Two starting records recur: InitUser() holds the
 * new-player values with the list [1,2], while a plain User has no list. Parse stands for a
 * malformed or wrongly typed body, Overflow for a number outside int32.
 */
#include "Generated/UserFormatter.h"

#include <gtest/gtest.h>

#include <limits>

// Named as well, so that in a unity build its helpers stay apart from other files' ones.
namespace user_formatter_test {
namespace {

using Cache::Local::User;

// The key order here is also the field numbering that KeyTableMatchesExactBytes expects:
// SelectedOjisan is first and gets 0, HitFiexd is ninth and gets 8, IsDataMigration is last and
// gets 11.
constexpr std::string_view kInitBody =
    R"({"SelectedOjisan":1,"SelectedType":0,"SelectedRow":1,"AngryCount":0,"ReadFireCount":0,)"
    R"("ReleaseOjisanList":[1,2],"IsBigObasan":false,"IsObasan":false,"HitFiexd":false,"NewFlag":false,)"
    R"("ReadAngryCount":0,"IsDataMigration":false})";

std::string Write(const User* user) {
  JsonWriter writer;
  UserFormatter::Serialize(writer, user);
  return writer.Take();
}

std::optional<User> Read(std::string_view body) {
  JsonReader reader(body);
  return UserFormatter::Deserialize(reader);
}

User InitUser() {
  User u;
  u.Init();
  return u;
}

TEST(UserFormatterTest, TheNewPlayerBodyIsExactlyTheKnownLine) {
  const User user = InitUser();
  EXPECT_EQ(Write(&user), kInitBody);
  EXPECT_EQ(kInitBody.size(), 225u);
}

TEST(UserFormatterTest, WritesValueFormsAsTheBodyFixesThem) {
  User u = InitUser();
  u.AngryCount = -3;
  // A list that is present but empty is written as [], while the absent list of a plain User
  // further down is written as null.
  u.ReleaseOjisanList.emplace();
  u.SelectedOjisan = std::numeric_limits<int32_t>::min();
  u.NewFlag = true;
  const auto body = Write(&u);
  // The closing comma is part of the search, so that -30 would not match. In the same way the
  // opening brace before SelectedOjisan ties that key to the front of the body.
  EXPECT_NE(body.find(R"("AngryCount":-3,)"), std::string::npos);
  EXPECT_NE(body.find(R"("ReleaseOjisanList":[],)"), std::string::npos);
  EXPECT_NE(body.find(R"({"SelectedOjisan":-2147483648,)"), std::string::npos);
  EXPECT_NE(body.find(R"("NewFlag":true,)"), std::string::npos);

  const User empty;
  EXPECT_NE(Write(&empty).find(R"("ReleaseOjisanList":null,)"), std::string::npos);
  EXPECT_EQ(Write(nullptr), "null");
}

TEST(UserFormatterTest, EveryRecordReadsBackAsWritten) {
  User u = InitUser();
  u.SelectedType = 1;
  u.AngryCount = std::numeric_limits<int32_t>::max();
  u.ReleaseOjisanList = std::vector<int32_t>{7, -1, 0, 2147483647};
  u.IsBigObasan = u.IsObasan = u.HitFiexd = u.NewFlag = u.IsDataMigration = true;
  u.ReadAngryCount = 50;
  // Equality covers the absent list too: User{} writes null for it and has to come back without a
  // list, not with an empty one. The temporary text lives until the end of the expression, so the
  // view that Read takes stays valid.
  for (const User& record : {u, User{}, InitUser()}) EXPECT_EQ(Read(Write(&record)), record);
}

// The reading rules, one row each: the body, then the record it gives (none for null).
TEST(UserFormatterTest, ReadingRules) {
  User reversed = InitUser();
  reversed.AngryCount = 9;
  // Starts from the constructor, not from Init(), so a row that expects it also proves that keys
  // missing from the body were left alone and that no list appeared.
  User only7;
  only7.AngryCount = 7;
  User lastWins;
  lastWins.AngryCount = 2;
  User minimum;
  minimum.AngryCount = std::numeric_limits<int32_t>::min();
  User emptyList;
  emptyList.ReleaseOjisanList.emplace();

  struct Case {
    const char* name;
    std::string body;
    std::optional<User> expected;
  };
  const Case cases[] = {
      {"reversed key order",
       R"({"IsDataMigration":false,"ReadAngryCount":0,"NewFlag":false,"HitFiexd":false,"IsObasan":false,)"
       R"("IsBigObasan":false,"ReleaseOjisanList":[1,2],"ReadFireCount":0,"AngryCount":9,"SelectedRow":1,)"
       R"("SelectedType":0,"SelectedOjisan":1})",
       reversed},
      {"missing keys keep constructor values", R"({"AngryCount":7})", only7},
      {"no keys", "{}", User{}},
      {"unknown keys with nested values",
       R"({"Extra":{"a":[1,{"b":null}],"c":"x\"}"},"AngryCount":7,"More":[true,false,-1.5e3],"Z":"s"})", only7},
      {"escaped key matches nothing", R"({"\u0041ngryCount":5,"AngryCount":7})", only7},
      {"whitespace between tokens", " \r\n{ \"AngryCount\" :\t7 } ", only7},
      {"-2147483648 accepted", R"({"AngryCount":-2147483648})", minimum},
      {"duplicate key keeps the last", R"({"AngryCount":1,"AngryCount":2})", lastWins},
      {"null list is no list", R"({"ReleaseOjisanList":null,"AngryCount":7})", only7},
      {"list then null", R"({"ReleaseOjisanList":[1],"ReleaseOjisanList":null,"AngryCount":7})", only7},
      {"empty list", R"({"ReleaseOjisanList":[]})", emptyList},
      {"trailing bytes not examined", R"({"AngryCount":7}garbage{)", only7},
      {"null", "null", std::nullopt},
  };
  for (const auto& c : cases) {
    // Stays empty if the read throws, which is also what the null row expects; there the no-throw
    // check is what tells the two apart.
    std::optional<User> actual;
    EXPECT_NO_THROW(actual = Read(c.body)) << c.name;
    EXPECT_EQ(actual, c.expected) << c.name;
  }
}

TEST(UserFormatterTest, RejectedBodies) {
  using Kind = JsonReadError::Kind;
  struct Case {
    const char* name;
    std::string body;
    Kind kind;
  };
  // The limits are tried one step outside int32: 2147483648 and -2147483649 overflow, while
  // ReadingRules accepts -2147483648. The list element 4294967296 is 2 to the power 32 and would
  // turn into 0 if cut to 32 bits, so the range has to be checked before narrowing.
  const Case cases[] = {
      {"quoted number", R"({"AngryCount":"7"})", Kind::Parse},
      {"fraction", R"({"AngryCount":7.0})", Kind::Parse},
      {"exponent", R"({"AngryCount":7e0})", Kind::Parse},
      {"integer true", R"({"AngryCount":true})", Kind::Parse},
      {"integer null", R"({"AngryCount":null})", Kind::Parse},
      {"leading zero", R"({"AngryCount":07})", Kind::Parse},
      {"2147483648", R"({"AngryCount":2147483648})", Kind::Overflow},
      {"-2147483649", R"({"AngryCount":-2147483649})", Kind::Overflow},
      {"very long number", R"({"AngryCount":)" + std::string(400, '9') + "}", Kind::Overflow},
      {"flag as 1", R"({"NewFlag":1})", Kind::Parse},
      {"flag as text", R"({"NewFlag":"true"})", Kind::Parse},
      {"list of texts", R"({"ReleaseOjisanList":["1"]})", Kind::Parse},
      {"list element overflow", R"({"ReleaseOjisanList":[1,4294967296]})", Kind::Overflow},
      {"list not closed", R"({"ReleaseOjisanList":[1,2)", Kind::Parse},
      {"list with trailing comma", R"({"ReleaseOjisanList":[1,]})", Kind::Parse},
      {"list as object", R"({"ReleaseOjisanList":{}})", Kind::Parse},
      {"array body", "[1,2]", Kind::Parse},
      {"text body", R"("user")", Kind::Parse},
      {"empty body", "", Kind::Parse},
      {"object not closed", R"({"AngryCount":7)", Kind::Parse},
      {"missing comma", R"({"AngryCount":7 "NewFlag":true})", Kind::Parse},
      {"trailing comma", R"({"AngryCount":7,})", Kind::Parse},
      {"unterminated unknown text", R"({"X":"abc)", Kind::Parse},
      {"unknown bad literal", R"({"X":nul})", Kind::Parse},
      {"unknown nested too deep", R"({"X":)" + std::string(100000, '[') + "}", Kind::Parse},
  };
  for (const auto& c : cases) {
    try {
      Read(c.body);
      ADD_FAILURE() << c.name << ": read without error";
    } catch (const JsonReadError& e) {
      EXPECT_EQ(e.ErrorKind(), c.kind) << c.name << ": " << e.what();
    }
  }
}

// Names are compared byte for byte: another letter case, a trailing space or an empty name gives
// -1, the value for no field.
TEST(UserFormatterTest, KeyTableMatchesExactBytes) {
  EXPECT_EQ(UserFormatter::FieldOf("SelectedOjisan"), 0);
  EXPECT_EQ(UserFormatter::FieldOf("HitFiexd"), 8);
  EXPECT_EQ(UserFormatter::FieldOf("IsDataMigration"), 11);
  EXPECT_EQ(UserFormatter::FieldOf("angrycount"), -1);
  EXPECT_EQ(UserFormatter::FieldOf("AngryCount "), -1);
  EXPECT_EQ(UserFormatter::FieldOf(""), -1);
}

}  // namespace
}  // namespace user_formatter_test
