#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The game's compiled-in configuration: grid sizes, draw weights, screen-argument keys,
// analytics labels, links, content paths, the language table and the shared enumerations.
class AppConst {
 public:
  enum class Language : int32_t { English = 0, Japanese = 1, Chinese = 2, German = 3 };
  enum class OpenType : int32_t { None = 0, CountAngry = 1, AdReward = 2 };
  enum class HitType : int32_t { None = 0, First = 1, Last = 2, Normal = 3 };
  enum class InGameStatus : int32_t { None = 0, Start = 1, Finish = 2, End = 3 };
  // Enumerator names travel as analytics values, so they are spelled as sent.
  enum class UserButton : int32_t { START = 0, HOW_TO = 1, SETTING = 2, REVIEW = 3, RETRY = 4, APP_INFO = 5 };
  enum class Gender : int32_t { Men = 0, Woman = 1 };

  // The enumerator's name exactly as written above; "" for a value outside the enumeration.
  static std::string_view ToString(UserButton value);

  // Entry i is the side offered by the i-th grid button; User::SelectedRow indexes it.
  static constexpr std::array<int32_t, 4> GridSizes{3, 4, 5, 6};

  class Int {
   public:
    static constexpr int32_t DefaultGridSize = 4;
    static constexpr int32_t WeightAppInfo = 0;
    static constexpr int32_t WeightBigObasan = 20;
    static constexpr int32_t WeightObasan = 20;
    static constexpr int32_t WeightAlignment = 3;
    static constexpr int32_t WeightAlignmentRow = 2;
  };

  class SceneArgsName {
   public:
    static constexpr std::string_view Rand = "Rand";
  };

  class FireBaseString {
   public:
    static constexpr std::string_view ObasanBig = "デカおばさん";
    static constexpr std::string_view ObasanGrid = "グリッドおばさん";
    static constexpr std::string_view Single = "Single";
    static constexpr std::string_view Multi = "Multi";
  };

  class Url {
   public:
    static constexpr std::string_view Review = "https://play.google.com/store/apps/details?id=jp.tallywick.game";
    static constexpr std::string_view OtherGames = "https://play.google.com/store/apps/developer?id=Tallywick";
  };

  class Path {
   public:
    // Object templates, relative to "Prefab/".
    class Prefab {
     public:
      class Common {
       public:
        static constexpr std::string_view Main = "Common/CommonMain";
        static constexpr std::string_view Ui = "Common/CommonUi";
        static constexpr std::string_view Bg = "Common/CommonBg";
        static constexpr std::string_view System = "Common/CommonSystem";
        static constexpr std::string_view Mask = "Common/CommonMask";
        static constexpr std::string_view Loading = "Common/CommonLoading";
        static constexpr std::string_view LoadingAds = "Common/CommonLoadingAds";
      };
      class Title {
       public:
        static constexpr std::string_view Main = "Title/UIDialogCommon";
        static constexpr std::string_view Ui = "Title/TitleUi";
        static constexpr std::string_view Bg = "Title/DebugToggle";
      };
      class Setting {
       public:
        static constexpr std::string_view Main = "Setting/SettingMain";
        static constexpr std::string_view Ui = "Setting/SettingUi";
        static constexpr std::string_view Bg = "Setting/SettingBg";
        static constexpr std::string_view NodeOjisan = "Setting/NodeOjisan";
      };
      class HowToPlay {
       public:
        static constexpr std::string_view Main = "HowToPlay/HowToPlayMain";
        static constexpr std::string_view Ui = "HowToPlay/HowToPlayUi";
        static constexpr std::string_view Bg = "HowToPlay/HowToPlayBg";
      };
      class InGame {
       public:
        static constexpr std::string_view Main = "InGame/InGameMain";
        static constexpr std::string_view Ui = "InGame/InGameUi";
        static constexpr std::string_view Bg = "InGame/InGameBg";
        static constexpr std::string_view NodeOjisan = "InGame/Node";
      };
      class Dialog {
       public:
        static constexpr std::string_view Ads = "Dialog/UIDialogAds";
        static constexpr std::string_view Debug = "Dialog/UIDialogDebug";
        // The content's own spelling.
        static constexpr std::string_view Confirm = "Dialog/UIDialogComfirm";
      };
    };

    // Text tables per language, relative to "ScriptableObject/".
    class StringData {
     public:
      static constexpr std::string_view Ja = "String/StringData_ja";
      static constexpr std::string_view En = "String/StringData_en";
      static constexpr std::string_view Ch = "String/StringData_ch";
      static constexpr std::string_view De = "String/StringData_de";

      class SerifPath {
       public:
        static constexpr std::string_view Ja = "String/SerifData_ja";
        static constexpr std::string_view En = "String/SerifData_en";
        static constexpr std::string_view Ch = "String/SerifData_ch";
        static constexpr std::string_view De = "String/SerifData_de";
      };
    };

    // Character data, relative to "ScriptableObject/".
    class ScriptableObject {
     public:
      static constexpr std::string_view OjisanDataList = "OjisanDataList";
      static constexpr std::string_view ObasanDataList = "ObasanDataList";
    };

    // Whole resource paths of character sprites, loaded without a folder prefix.
    class SpritePath {
     public:
      static std::string Ojisan(int32_t id, std::string_view filename);
      static std::string Obasan(int32_t id, std::string_view filename);

     private:
      static constexpr std::string_view ojisanFormat = "Sprite/Ojisan/{0}/{1}";
      static constexpr std::string_view obasanFormat = "Sprite/Obasan/{0}/{1}";
      static std::string Fill(std::string_view format, int32_t id, std::string_view filename);
    };
  };

  // One row of the language table.
  struct LanguageData {
    LanguageData(Language language_, std::string stringData, std::string serifData);

    Language language;
    std::string stringDataPath;
    std::string serifDataPath;
  };

  class LanguageInfo {
   public:
    // The language's row; throws std::out_of_range for a language without one (Chinese).
    static const LanguageData& Get(Language language);
    // The same row, or none; for callers that must not throw.
    static const LanguageData* Find(Language language);

   private:
    static const std::vector<LanguageData>& languageList();
  };
};
