// How the press judges a product. `Rating` rates the player's released
// products (an additive model of bounded terms: price per technology point,
// mark-up, fans, upgrades, technology lead, luck, heat, weak
// characteristics, parts, history of the kind, market category), writes the
// four reviews that come with a rating (reviews.cpp), keeps the analysis rows
// that explain it (rating_analysis.h), and composes the highlight texts of a
// paid release presentation (presentation_highlights.cpp).
//
// The rating state is static because the rivals' ratings share it: the pool
// of pre-drawn random offsets they consume and the part ratings of the
// laptop or PC rated last. Player and rival ratings never run at once.
//
// Every input may come from an old or edited save, so every division is
// guarded and every result is finite: a rating is always a multiple of 0.1
// between 1 and 10.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/event.h"
#include "release/rating_analysis.h"

struct NewsComponent;

// What a rating gives the release reveal.
struct RatingResult {
  float rating = 1.0f;                   // 1..10, one decimal
  std::array<float, 4> ratings{};        // the four reviewers' scores
  std::array<std::string, 4> reviews;    // their texts
  std::optional<std::string> debugText;  // every input and term, only with the setting "debug"
};

// One review as the reveal shows it: where it appeared, who wrote it, the
// score and the text.
struct ReviewEntry {
  std::string outlet;
  std::string author;
  float score = 1.0f;
  std::string text;
};

// The texts of a product's pages in a paid presentation: two highlight cards
// and six overview rows (title and text). Unfilled entries are empty.
struct PresentationHighlights {
  std::array<std::string, 2> cards;
  std::array<std::string, 6> titles;
  std::array<std::string, 6> texts;
};

class Rating {
 public:
  // The rating object of the game screen, or null.
  static inline Rating* Instance = nullptr;

  // What the rating asks of the rewards. Empty hooks do nothing.
  struct Hooks {
    std::function<void(int)> addXp;                         // PathToGlory.AddXp
    std::function<void(int, int, int)> progressDailyQuest;  // DailyQuests.ProgressDailyQuest
  };
  static inline Hooks hooks;

  // Size the rivals' pool of random offsets is kept at.
  static constexpr size_t kRandomPoolSize = 100;

  // The game screen's creation step: becomes Instance, fills the random pool
  // with 100 offsets and loads the phrase table of the current language.
  // With `checkStringsOnStart` every wording is test-formatted and failures logged.
  explicit Rating(bool checkStringsOnStart = false);
  ~Rating();
  Rating(const Rating&) = delete;
  Rating& operator=(const Rating&) = delete;

  // ---- The player's rating ------------------------------------------------------

  // Rates product `id` of kind `officeID` from its stored keys; stores its
  // analysis text and the kind's memory of recent ratings, grants
  // experience. The caller stores the rating as <K>Rating<n>.
  static RatingResult GetRating(int officeID, int id);
  // Rates a rival's product `c` of kind `officeID` made by rival `companyID`
  // when its market record is built (rival_rating.cpp): 1..10, unrounded.
  // Writes nothing to the store; takes at most one offset from the pool.
  static float GetCompetitorRating(int officeID, const NewsComponent& c, int companyID);
  // Points a processor loses for running hotter than the market's limit:
  // 0 up to the limit, growing with the excess, never more than 2.5.
  static float ProcessorHeatPenalty(int heatRelease, int maxHeatRelease);
  // The next pre-drawn offset in [-1, 1] for a rival rating; nothing when the
  // pool is empty (the rival's rating then has no random term).
  static std::optional<float> TakeRandomValue();

  // ---- Reviews (reviews.cpp) ---------------------------------------------------

  // Loads "Reviews/lang-<language>". Answers whether a table was read; a
  // missing or broken table leaves an empty one, so every phrase shows its key.
  static bool LoadPhraseTable(int language, bool checkStrings = false);
  // The same from a table text.
  static bool LoadPhraseTableText(std::string_view text, bool checkStrings = false);
  // A random wording of a phrase key; the key itself when the table lacks it.
  static std::string GetString(const std::string& key);
  // GetString with its first character upper-cased.
  static std::string GetCapString(const std::string& key);
  // Number of wordings of a key (0 when missing).
  static size_t WordingCount(const std::string& key);

  // The working lists of one product's reviews, shared by its four phrase choices.
  struct ReviewWork {
    std::vector<int> addedPhrases;   // phrase ids already used
    std::vector<int> bestTechs;      // characteristics above the kind's best so far
    std::vector<int> charsAdded;     // characteristics already praised
    std::vector<int> badChars;       // weak characteristics found by the rating
    std::vector<int32_t> values;     // the product's levels
    std::vector<int32_t> maxValues;  // the player's best levels of the kind so far
    int upgrades = 0;                // characteristics above both
    int priceCategory = 0;
  };
  // The four review texts of a rated product.
  static std::array<std::string, 4> GetRatingReviews(int officeID, int id, const std::string& key, int technologyRate,
                                                     float upgradesProgress, const std::array<float, 4>& ratings,
                                                     std::vector<int> badChars);
  // One reviewer's phrase drawn by weight: (text, phrase id), or (nothing, -1)
  // when no phrase applies. Throws TextFormat::FormatError for a broken wording.
  static std::pair<std::optional<std::string>, int> GetPhrase(int officeID, int id, const std::string& key,
                                                              float upgradesProgress, float rating, ReviewWork& work);
  static int CountOccurrences(const std::vector<int>& list, int value);
  // The steps of GetPhrase, in its order (reviews.cpp).
  struct PhraseContext;
  struct PhraseCandidate;
  static PhraseContext ReadPhraseContext(int officeID, int id, const std::string& key, float upgradesProgress,
                                         float rating, ReviewWork& work);
  static void ListPraisePhrases(PhraseContext& x, std::vector<PhraseCandidate>& list);
  static void ListCriticismPhrases(PhraseContext& x, std::vector<PhraseCandidate>& list);
  static std::pair<std::optional<std::string>, int> DrawPhrase(std::vector<PhraseCandidate>& list);
  static std::optional<std::pair<std::pair<int, int>, std::string>> FindRivalProduct(const PhraseContext& x,
                                                                                     bool better);
  static int FindPartSlot(bool good);
  // A reviewer's nickname ("TechnoCritic", "mega_gamer_42").
  static std::string GenerateNickname();
  // A review outlet's name from the phrase table ("reviewer.outlet").
  static std::string GetReviewOutlet();
  // The four reviews of a rating with an outlet (four different ones when
  // the table has them) and a nickname each.
  static std::array<ReviewEntry, 4> MakeReviewEntries(const RatingResult& result);

  static const std::array<std::string, 18> NicknameFirst;
  static const std::array<std::string, 19> NicknameSecond;

  // ---- Analysis (rating_analysis.h) ---------------------------------------------

  static std::string RatingAnalysisToString(const RatingAnalysisMap& map) { return RatingAnalysis::ToString(map); }
  static std::optional<RatingAnalysisMap> ParseRatingAnalysis(std::string_view text) {
    return RatingAnalysis::Parse(text);
  }
  // The analysis panel of a stored product; nothing when it has no readable analysis.
  static std::optional<RatingAnalysisPanel> ShowRatingAnalysis(int officeID, int id) {
    return RatingAnalysis::BuildPanel(officeID, id);
  }
  // The rating screen's analysis button: the product rated last.
  static std::optional<RatingAnalysisPanel> ClickRatingAnalysis() { return ShowRatingAnalysis(_curOfficeID, _curID); }

  // ---- Presentation (presentation_highlights.cpp) ---------------------------------

  static PresentationHighlights GetPresentationHighlights(int officeID, int id);

  // ---- Shared state ---------------------------------------------------------------

  static inline std::deque<float> _randomValues;
  static inline RatingAnalysisMap _ratingAnalysis;
  static inline int _curOfficeID = 0;
  static inline int _curID = 0;
  static inline bool _privateOS = false;
  // Part slots of the laptop or PC rated last: rating (0 when not fitted),
  // name and whether a part is fitted there.
  static inline std::vector<float> _componentRatings;
  static inline std::vector<std::string> _componentNames;
  static inline std::vector<bool> _componentFitted;

  // Phrase table: wordings per key, in table order.
  static inline std::unordered_map<std::string, std::vector<std::string>> _langStrings;
  // The opinion wordings of the last few review sets, newest last, so that
  // release after release reads fresh. Kept for the session only: a loaded
  // game starts with none.
  static inline std::deque<std::string> _recentOpinions;
  static std::string DrawOpinion(const std::string& key);
  static inline std::vector<std::pair<int, int>> _phraseUsedComponents;
  static inline std::vector<bool> _phraseLaptopComponentsUsed;

  // Back to an empty state (tests).
  static void Reset();

 private:
  // Reloads the phrases when the player picks another language.
  Subscription _languageChanged;
  static void TopUpRandomPool();

  // The steps of GetRating, in its order (rating.cpp).
  struct RatingWork;
  static void StartRating(int officeID, int id);
  static void ReadRatingInputs(RatingWork& w);
  static void AddPriceTerms(RatingWork& w);
  static void AddMarketStandingTerms(RatingWork& w);
  static void AddCharacteristicTerms(RatingWork& w);
  static void AddPartsTerms(RatingWork& w);
  // The parts of a laptop or PC: fills the part slots' ratings and names and
  // answers the mean part rating plus 1 (the fitted slots over the device's
  // divisor). `osSlotCompany`/`osSlotId` get the owner and number of the
  // part in the operating-system slot (-2 when it is not fitted).
  static float RateParts(bool laptop, const std::vector<int32_t>& companies, const std::vector<int32_t>& ids,
                         int disksNumber, int pcType, int& osSlotCompany, int& osSlotId);
  static void AddHistoryTerms(RatingWork& w);
  static void AddCategoryAndModeTerms(RatingWork& w);
  static void ScoreReviewers(RatingWork& w, RatingResult& result);
  static void FinishRating(RatingWork& w, RatingResult& result);
};
